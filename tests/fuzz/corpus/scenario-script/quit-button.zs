# files: HERETIC.EXE
type xyz
key F1
click right 75 22 50
