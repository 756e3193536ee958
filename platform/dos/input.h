#pragma once
// Called by the mouse and keyboard services at every query that starts a
// polling pass (the pointer column, the keyboard), before they answer, and
// before a key read that waits (`keyWanted`): the point at which a scripted
// test build feeds its next input. ZOLT.EXE itself has nothing to do there.
void inputPolled(bool keyWanted);
