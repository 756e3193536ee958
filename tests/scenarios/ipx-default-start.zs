# files: DOOM2.EXE
# A fresh IPX game: the driver gets 2 players, the panel's default, and no
# -PORT, so that it takes its usual socket for port 0.
click left 6 4
wait 600
click left 6 4
wait 600
click left 8 22
key Esc
