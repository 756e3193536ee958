#pragma once
#include "platform/text.h"

namespace zolt {

// Running other programs. Each one owns the screen, keyboard and mouse until
// it ends; its exit code is never asked for.

// Runs the program named by its DOS file name or path (first 79 characters)
// with the command tail (first 126 characters, no blank put in front).
// Answers 0 when it ran, 2 when its file is not there, or the DOS error code
// of another failure to start it (5 access denied, 8 not enough memory, 11
// invalid format).
int runProgram(const TextBase& program, const TextBase& tail);
// Runs the command interpreter with the tail ("/C command" or "/K ...").
// Answers as runProgram for the interpreter itself.
int runCommandInterpreter(const TextBase& tail);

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
void failureWords(TextBase& words);

}  // namespace zolt
