#pragma once
#include "platform/text.h"

namespace zolt {

// Running other programs. Each one owns the screen, keyboard and mouse until
// it ends.

// Runs the program named by its DOS file name or path (first 79 characters)
// with the command tail (first 126 characters, no blank put in front).
// Answers 0 when it ran, 2 when its file is not there, or the DOS error code
// of another failure to start it (5 access denied, 8 not enough memory, 11
// invalid format).
int runProgram(const TextBase& program, const TextBase& tail);
// The exit code of the program runProgram ran last, where it ended with one
// other than 0 and its last screen still stands for ZOLT to say so; else 0
// (also where the backend has let that screen be read already: DOSBox, run
// from the Unix terminal, waits for a key itself).
int programExitCode();
// Runs the command interpreter with the tail ("/C command" or "/K ...").
// Answers as runProgram for the interpreter itself.
int runCommandInterpreter(const TextBase& tail);
// Whether the interpreter would find the program a "/C" command names (in
// the current directory or one of PATH, as NAME.COM, NAME.EXE or NAME.BAT
// where the name has no extension), so that ZOLT can say so where it will
// not: the interpreter itself ends the same way either way. True where ZOLT
// carries the interpreter's commands out itself and says so on its own.
bool interpreterFinds(const TextBase& program);

// Around each run: the interrupt vectors the program took over at its start
// go back to what they were, and afterwards it takes them again.
void handBackVectors();
void takeOverVectors();

constexpr int dosNotEnoughMemory = 8;
constexpr int dosInvalidFormat = 11;
// No DOS code: a Unix program whose file is there, but not the interpreter
// its first line names (or the loader it needs).
constexpr int interpreterMissing = 0x100;
// Where an engine stands in for a DOS program that is not there (Unix): no
// engine plays a serial game, or this one plays no network game or has no
// setup program; or it ran and ended in an error, whose words failureWords
// gives; or the network game could not start, in words of its own that name
// no DOS program.
constexpr int engineNoSerialGame = 200;
constexpr int engineNoNetworkGame = 201;
constexpr int programFailed = 202;
constexpr int networkFailed = 203;
constexpr int engineNoSetup = 204;
// DOSBox ran, but the DOS program in it did not (Unix).
constexpr int dosboxRanNothing = 205;
void failureWords(TextBase& words);

}  // namespace zolt
