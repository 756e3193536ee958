# files: DOOM.EXE
date 1996-05-03
show
type abc
key Enter
key Esc
