#include "editors/modem.h"
#include "editors/cyclefield.h"
#include "editors/editfield.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// The empty value stands for a line that is already connected.
constexpr RingStep connectMethods[] = {{"ANSWER", "DIAL", "             Call"},
                                       {"DIAL", "", "Already connected"},
                                       {"", "ANSWER", "    Wait for call"}};
constexpr RingStep dialMethods[] = {{"T", "P", "Pulse"}, {"P", "T", " Tone"}};
}  // namespace

void stepConnectMethod() {
    setBackground(red);
    cycleField(62, 7, settings.modemConnect, ring(connectMethods));
}

void stepDialMethod() {
    mouseHide();
    cycleField(74, 8, settings.dialMethod, ring(dialMethods));
    mouseShow();
}

void editCallWaiting() {
    setBackground(black);
    editField(Field::callWaitingSeq);
}

// The entry is typed on black; the number is then shown as the panel shows it.
void editCallNumber() {
    setBackground(black);
    editField(Field::callNumber);
    setBackground(red);
    writeCallNumber();
}

}  // namespace zolt
