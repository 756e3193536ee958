#pragma once
// The command tails ZOLT gives its DOS command interpreter, understood
// without any shell: a tail is split into words, and no word is ever handed
// to a shell as a command line.

#include <string>
#include <vector>

namespace zolt {

struct InterpretedCommand {
    enum Kind {
        nothing,   // not a command this interpreter knows
        remove,    // "/C DEL name"
        edit,      // "/C EDIT name"
        run,       // "/C PROGRAM words...": a program of the current directory
        shell,     // "/K ...": the user's interactive shell
    } kind = nothing;
    std::string name;                // remove, edit: the file; run: the program
    std::vector<std::string> words;  // run: its arguments
    std::string prompt;              // shell: the DOS prompt text of "/K prompt ..."
};

// The words of a tail, split at blanks and tabs.
std::vector<std::string> tailWords(const std::string& tail);
InterpretedCommand interpretTail(const std::string& tail);

// A DOS prompt as a POSIX shell's PS1: "$p" the current directory, "$g" ">",
// "$l" "<", "$b" "|", "$q" "=", "$_" a line break. Other codes, and the
// characters a shell would expand in PS1, are left out.
std::string shellPrompt(const std::string& dosPrompt);

// The shell's prompt is set through PS1 unless it is zsh or fish, whose
// prompts work otherwise and are left as the user has them.
bool promptByPs1(const std::string& shellPath);

}  // namespace zolt
