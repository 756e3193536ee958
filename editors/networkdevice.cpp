/*
 * Moves the networking device on to the next in its ring and redraws the panel if it changed.
 */
#include "editors/networkdevice.h"
#include "editors/cyclefield.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// Each text belongs to the next value, padded to 12 characters to cover the old one.
constexpr RingStep devices[] = {{"Serial", "IPX Network", " IPX Network"},
                                {"IPX Network", "Modem", "       Modem"},
                                {"Modem", "Serial", "Serial Cable"}};
}  // namespace

void stepNetworkDevice() {
    setBackground(red);
    if (cycleField(27, 4, settings.networkDevice, ring(devices))) drawNetworkPanel();
}

}  // namespace zolt
