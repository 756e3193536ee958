#include "editors/comport.h"
#include "editors/choicerow.h"
#include "platform/mouse.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr DigitRow comPorts = {68, 80, 6, '1', 4, 68, 6, {" 1  2  3  4 "}, &settings.comPort,
                               nullptr};
}  // namespace

void chooseComPort() { chooseDigitAt(comPorts, mouseCol); }

}  // namespace zolt
