date 1996-12-24
arg /keyb
mouse off
env COMSPEC=C:\COMMAND.COM
click right 61 9 250
type héllo
key F12
break
wait 100
show
pointer
