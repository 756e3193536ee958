# files: HEXEN.EXE
# check-file: ZOLT.CFG
# A HEXEN deathmatch over IPX set up from the main screen, then Quit.
# Map 12.
click left 10 8
type 12
key Enter
# Deathmatch 2.0, then the class ring up to Random.
click left 30 15
click left 30 10
click left 30 10
click left 30 10
# IPX: Modem -> Serial -> IPX Network; 6 players, port 00080.
click left 20 4
click left 20 4
click left 60 7
type 6
key Enter
click left 60 6
type 00080
key Enter
# No monsters; turbo 300 (kept as 250); timer 15.
click left 44 14
click left 77 15
type 300
key Enter
click left 53 16
type 15
key Enter
# Page 2: record DEMO1 with a 1000k limit.
click left 70 18
click left 44 15
type demo1
key Enter
click left 66 15
type 1000
key Enter
show
click left 70 22
