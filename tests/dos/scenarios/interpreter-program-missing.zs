# files: DOOM2.EXE COMMAND.COM
# MODEM.CFG where no EDIT is in the directory or on PATH: the interpreter
# (STANDIN.EXE in DOSBox, quiet) runs, ZOLT then says that EDIT is not there
# and waits for a key; the main screen comes back after it.
env COMSPEC=COMMAND.COM
env STANDIN=EXIT1
click left 55 22
show
key Enter
show
key Esc
