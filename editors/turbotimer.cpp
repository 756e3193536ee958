/*
 * Binds the turbo and timer switches to their values and passes them to the shared linked click
 * handlers.
 */
#include "editors/turbotimer.h"
#include "editors/linkedoption.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// Holds only the address of the setting, so it can be constant while each click reads the current
// text.
constexpr LinkedOption turbo = {parameterToggle(66, 15, settings.turbo, "-TURBO"),
                                Field::turboValue, Missing::zero, nullptr};
constexpr LinkedOption timer = {parameterToggle(43, 16, settings.timer, "-TIMER"),
                                Field::timerValue, Missing::zero, nullptr};
}  // namespace

void turboBoxClick() { linkedBoxClick(turbo); }
void turboValueClick() { linkedValueClick(turbo); }
void timerBoxClick() { linkedBoxClick(timer); }
void timerValueClick() { linkedValueClick(timer); }

}  // namespace zolt
