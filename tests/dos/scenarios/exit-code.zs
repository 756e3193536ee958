# files: DOOM2.EXE COMMAND.COM
# The game ends with exit code 3 (STANDIN.EXE in DOSBox, which then writes
# nothing to the screen): ZOLT says so below its last screen and waits for a
# key; then the main screen is back, and Esc ends the program.
env COMSPEC=COMMAND.COM
env STANDIN=EXIT3
program DOOM2.EXE exit 3
click left 5 24
show
key Enter
show
key Esc
