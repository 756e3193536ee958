# files: DOOM.EXE
# The greeting waits for Enter: a click meanwhile passes, and more keys than
# the BIOS keyboard buffer holds all arrive, echoed.
date 1996-05-03
click left 10 10
type abcdefghijklmnopqrstuvwxyz0123456789
key Enter
key Esc
show
