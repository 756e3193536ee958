// Running programs: DOS EXEC (see exec.cpp) with the screen shown before and
// taken back after, and the command interpreter named by COMSPEC.
#include "platform/programs.h"
#include "platform/backend.h"
#include "platform/dos.h"
#include "platform/dos/exec.h"
#include "platform/dos/screen.h"
#include "platform/files.h"

int runProgram(const TextBase& program, const TextBase& tail) {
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
    int error = executeProgram(path, text);
    screenTakenBack();
    return error;
}

int runCommandInterpreter(const TextBase& tail) {
    Text<79> interpreter;
    environmentValue("COMSPEC", interpreter);
    if (interpreter.isEmpty()) return dosFileNotFound;
    return runProgram(interpreter, tail);
}
