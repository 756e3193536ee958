#pragma once
// The terminal the program runs in: raw input, the alternate screen, mouse
// reporting, and putting all of it back on every way out, signals included.

#include <string>

namespace zolt {

// False when standard input is not a terminal.
bool standardInputIsTerminal();

// False when standard output is not a terminal.
bool standardOutputIsTerminal();
// Whether the terminal is a virtual console of Linux itself.
bool terminalIsLinuxConsole();

// Raw mode, the alternate screen, no autowrap, hidden cursor, with `mouse`
// button-event mouse reports in SGR form, then `enter`; installs the signal
// handlers. Every way out writes `leave` first. Both are what the terminal
// needs for its character sets (at most 31 bytes for `leave`).
void startTerminal(bool mouse, const std::string& enter, const std::string& leave);
// Other sequences for the terminal's character sets than startTerminal was
// given: `enter` is written now and whenever the terminal is taken again.
void useCharacterSets(const std::string& enter, const std::string& leave);
// What the end writes first to reset the terminal's palette after it was
// set; nullptr for nothing. A constant: the end may come in a signal.
void resetPaletteAtEnd(const char* sequence);
// Undoes startTerminal, then writes `after` on the normal screen; safe to
// call more than once.
void restoreTerminal(const std::string& after = "");
// A line the screen would cover at once, said on standard error when the
// terminal is given back at the end, below what the end leaves; its control
// characters escaped as "\xHH".
void sayAtEnd(const std::string& line);
// Ctrl-Z: restores the terminal, stops, and on resuming takes it again.
void suspendTerminal();
// After a resume from outside: takes the terminal again, as it may have been
// changed meanwhile.
void retakeTerminal();

// The terminal's size; false when it cannot be asked.
bool terminalSize(int& columns, int& rows);
// Writes all the bytes with one write where the terminal takes them.
void writeTerminal(const std::string& bytes);
// The bytes written that the terminal has not yet taken in.
int terminalBacklog();
// Reads what is there, at most `room` bytes; answers the count, 0 for none.
int readTerminal(char* buffer, int room);

// Signals that need the program's attention arrive on this descriptor, one
// byte each, so that a wait for input also wakes for them.
int signalDescriptor();
enum class TerminalSignal { none, resized, resumed, stopRequested, endRequested };
TerminalSignal takeSignal();
// SIGHUP or SIGTERM, whichever asked first for the end; 0 while none has.
int endRequestSignal();

}  // namespace zolt
