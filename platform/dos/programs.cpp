// Running programs: DOS EXEC (see exec.cpp) with the screen shown before and
// taken back after, and the command interpreter named by COMSPEC.
#include "platform/programs.h"
#include "platform/backend.h"
#include "platform/commandsearch.h"
#include "platform/dos.h"
#include "platform/dos/exec.h"
#include "platform/dos/screen.h"
#include "platform/dos/vectors.h"
#include "platform/files.h"

namespace zolt {

namespace {
int exitCode = 0;

// The game and the network drivers run with ZOLT swapped out; programs of
// the interpreter may stay resident (VRMOUSE.COM, a TSR loaded in the DOS
// shell) where ZOLT's image has to come back, so they run with it resident.
int run(const TextBase& program, const TextBase& tail, bool swapOut) {
    char path[80];
    char text[127];
    Text<79> shortPath;
    shortPath = program;
    shortPath.toAsciz(path);
    Text<126> shortTail;
    shortTail = tail;
    shortTail.toAsciz(text);
    // What was drawn, and the cursor, are where the program starts.
    presentScreen();
    // A swapped-out handler must never be called.
    bool vectors = swapOut && vectorsTakenOver();
    if (vectors) handBackVectors();
    int error = executeProgram(path, text, swapOut);
    if (vectors) takeOverVectors();
    screenTakenBack();
    return error;
}
}  // namespace

// Asked at once: the interpreter that deletes the response file runs next.
int runProgram(const TextBase& program, const TextBase& tail) {
    int error = run(program, tail, true);
    exitCode = error == dosOk ? lastExitCode() : 0;
    return error;
}

int programExitCode() { return exitCode; }

bool interpreterFinds(const TextBase& program) { return foundOnPath(program); }

int runCommandInterpreter(const TextBase& tail) {
    Text<79> interpreter;
    environmentValue("COMSPEC", interpreter);
    if (interpreter.isEmpty()) return dosFileNotFound;
    return run(interpreter, tail, false);
}

}  // namespace zolt
