# files: DOOM.EXE
# Ctrl-Break while the greeting waits for Enter: "^C", exit code 255, no
# ZOLT.CFG.
date 1996-05-03
wait 10
break
show
