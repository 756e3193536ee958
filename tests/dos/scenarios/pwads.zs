# files: DOOM2.EXE MAPS.WAD E1.WAD
# The PWAD screen over the DOS directory search: one file into the load
# list, back to the main screen, and Quit keeps it in ZOLT.CFG.
click left 25 22
click left 15 9
show
click left 45 21
show
key Esc
