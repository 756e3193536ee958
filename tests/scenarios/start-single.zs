# files: DOOM.EXE COMMAND.COM
# Start Single runs the game with the response file, then the interpreter
# deletes it; Esc ends the program.
env COMSPEC=COMMAND.COM
click left 5 24
key Esc
