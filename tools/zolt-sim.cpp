// zolt-sim SCRIPT: runs ZOLT on the simulated machine in the current
// directory, driven by the script, and prints the machine's events.
#include "platform/sim/scenario.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace zolt;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zolt-sim SCRIPT\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::cerr << "zolt-sim: cannot read " << argv[1] << '\n';
        return 2;
    }
    std::ostringstream script;
    script << file.rdbuf();
    int code = runScenario(script.str(), std::cout);
    std::cout.flush();
    return code;
}
