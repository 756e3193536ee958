# files: DOOM.EXE
mouse off
show
