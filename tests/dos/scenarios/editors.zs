# files: DOOM2.EXE
# A ring, a digit row, a typed entry with a wrong key, two switches, each
# seen on the screen, then the settings written by Quit.
click left 10 4
click left 32 13
show
click left 5 10
type 1x2
key Backspace
key Backspace
type 7
key Enter
show
click left 45 14
click left 68 16
show
click left 72 22
