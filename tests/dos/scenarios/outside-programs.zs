# files: DOOM2.EXE COMMAND.COM EDIT.COM SETUP.EXE
# The DOS shell, MODEM.CFG and ID Setup through the interpreter, then Start
# Game without its network driver: the message waits for a key, which then
# ends the program.
env COMSPEC=COMMAND.COM
click left 45 22
show
click left 58 22
click left 72 24
show
click left 5 22
show
key Esc
show
