# files: DOOM.EXE
# check-file: ZOLT.CFG
# Keyboard mode without a mouse driver: the arrows move the pointer a cell,
# Tab and Shift-Tab take it to the next and the previous place a click acts
# on, Enter and Space are the left button and Backspace the right one.
mouse off
arg /keyb
# A ring: the networking device, ten places back from the middle.
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Enter
# A digit row: skill 4, nine cells right of the row's first digit.
key Tab
key Tab
key Tab
key Tab
key Tab
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Space
# A toggle: No Monsters, the next place.
key Tab
key Enter
# A typed entry, which gets Enter and Backspace as keys: the timer.
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Enter
type 25
key Backspace
type 0
key Enter
show
# The page button, then Load PWADs and Load Parameters on page 2.
key Tab
key Tab
key Tab
key Tab
key Enter
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Enter
key Shift-Tab
key Enter
# Add Parameters: the fourth parameter ticked and typed, then Back.
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Enter
key Tab
key Enter
key Backspace
type -fast
key Enter
show
key Tab
key Tab
key Enter
# Page 1 again; the right button on Load Savegame opens its screen.
key Shift-Tab
key Enter
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Backspace
show
key Esc
# About Prog, left with the right button.
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Enter
show
key Backspace
# The phonebook, whose missing file Enter creates.
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Right
key Enter
key Enter
show
key Esc
# Start Single, two places back from About Prog.
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Down
key Shift-Tab
key Shift-Tab
key Shift-Tab
key Enter
key Esc
