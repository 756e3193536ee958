#pragma once
// A sub-screen run on the simulated machine, as the main screen opens it,
// driven by a list of clicks; the run ends when the screen is left or when it
// waits for input after the last click.
#include "platform/sim/script.h"

#include <vector>

struct Click {
    int column, row;
    bool right = false;
};

void startSubScreenMachine();
void runSubScreen(void (*open)(), const std::vector<Click>& clicks);
