/*
 * Parses a script, attaches a simulated machine built from it and runs the program there until an
 * exception, ProgramExit or ScriptEnded, brings control back.
 */
#include "platform/sim/scenario.h"
#include "platform/breakcheck.h"
#include "platform/sim/machine.h"
#include "shell/zolt.h"

namespace zolt {

int runScenario(const std::string& source, std::ostream& events, EventObserver observer,
                EventObserver trace) {
    Script script;
    std::string error;
    if (!parseScript(source, script, error)) {
        events << error << '\n';
        return 2;
    }
    SimMachine simulated(script, events, std::move(observer), std::move(trace));
    attachMachine(&simulated);
    setBreakChecking(true);
    int code = 124;
    try {
        zoltMain();
    } catch (const ProgramExit& exit) {
        code = exit.code;
    } catch (const ScriptEnded&) {
        simulated.event("running");
        // Both ways out detach the machine before returning, because it is a local object that
        // dies here.
        attachMachine(nullptr);
        return code;
    }
    simulated.showRemaining();
    simulated.event("exit " + std::to_string(code));
    attachMachine(nullptr);
    return code;
}

}  // namespace zolt
