# files: DOOM2.EXE
key Esc
