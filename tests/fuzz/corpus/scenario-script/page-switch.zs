# files: HEXEN.EXE
click left 70 18
show
click left 70 18
wait 100
