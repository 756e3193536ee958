# files: DOOM.EXE
# Ctrl-Break pressed before the program starts: "^C" at its first screen
# operation, exit code 255, no ZOLT.CFG.
break
show
