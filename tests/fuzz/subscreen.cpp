/*
 * Turns clicks into a script of 10 ms click commands and plays it to one screen function on a
 * simulated machine attached for that call.
 */
#include "tests/fuzz/subscreen.h"
#include "platform/screen.h"
#include "platform/sim/machine.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

#include <sstream>

using namespace zolt;

void startSubScreenMachine() {
    chooseGame(gameRow(Game::doom2));
    mousePresent = true;
}

void runSubScreen(void (*open)(), const std::vector<Click>& clicks) {
    Script script;
    for (const Click& click : clicks) {
        ScriptCommand command;
        command.kind = ScriptCommand::click;
        command.rightButton = click.right;
        command.column = click.column;
        command.row = click.row;
        command.milliseconds = 10;
        script.commands.push_back(command);
    }
    std::ostringstream events;
    SimMachine machine(script, events);
    attachMachine(&machine);
    initScreen();
    try {
        open();
    } catch (const ScriptEnded&) {
    }
    // The machine is a local, so it is detached before it goes, whether the screen returned or the
    // script ran out.
    attachMachine(nullptr);
}
