# files: DOOM.EXE MAPS.WAD
# check-file: ZOLT.CFG
# Keyboard mode beside a mouse driver, by keys alone: the pointer starts on
# the first stop, the networking device; the arrows go to the nearest stop
# that way, Tab and Shift-Tab to the next and the previous, Home and End to
# the first and the last; a digit key chooses on a digit row, PgUp and PgDn
# click the page button; Enter and Space are the left button, Backspace the
# right one.
arg /keyb
pointer
# A ring: the networking device.
key Enter
# Digit rows: episode 3 by its digit key, mission 3 below it by Enter,
# skill 4 below that by Space.
key Down
type 3
key Down
key Enter
key Down
key Down
pointer
key Space
# A toggle: No Monsters, right of skill 5.
key Right
key Right
key Enter
# A typed entry, which gets Enter and Backspace as keys: the timer's value.
key Down
key Down
key Right
pointer
key Enter
type 25
key Backspace
type 0
key Enter
show
# Page 2: Load PWADs three stops up from the page button, Load Parameters
# before it.
key PgDn
key Up
key Up
key Up
pointer
key Enter
key Shift-Tab
key Enter
# Add PWADs: its first stop is "..", End is Back, which gives the pointer
# back to Add PWADs.
key End
key Up
key Left
key Left
key Left
pointer
key Enter
pointer
key Down
pointer
key End
pointer
key Enter
pointer
# Add Parameters, below: the first parameter ticked and typed, then Back.
key Down
key Enter
pointer
key Enter
key Backspace
type -fast
key Enter
show
key End
key Enter
pointer
# Page 1 again; the right button on Load Savegame opens its screen.
key PgUp
key Left
key Up
key Up
key Up
pointer
key Backspace
pointer
show
key Esc
# About Prog, left with the right button.
key End
key Left
key Left
key Enter
show
key Backspace
# The phonebook, whose missing file Enter creates.
key Right
key Enter
key Enter
show
key Esc
# Start Single, round from the networking device.
key Home
key Up
pointer
key Enter
key Esc
