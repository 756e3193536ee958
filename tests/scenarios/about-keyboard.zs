# files: DOOM2.EXE
# Keyboard mode on the About screen: Enter and Space are the left button,
# which does nothing there; Backspace, the right one, and Esc leave it, and
# it stays closed.
mouse off
arg /keyb
key End
key Shift-Tab
key Shift-Tab
key Enter
wait 300
key Enter
wait 300
key Space
wait 300
show
key Backspace
wait 600
show
key Enter
wait 300
key Enter
wait 300
key Esc
wait 600
show
key Esc
