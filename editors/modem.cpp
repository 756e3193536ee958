#include "editors/modem.h"
#include "editors/valuefield.h"
#include "editors/editfield.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
constexpr Ring<ConnectMethod> connectMethods = {
    {ConnectMethod::dial, ConnectMethod::connected, ConnectMethod::answer}};
constexpr Ring<DialMethod> dialMethods = {{DialMethod::pulse, DialMethod::tone}};
static_assert(networkField::connectMethod.valueWidth == shownWidth<ConnectMethod>() &&
              networkField::dialMethod.valueWidth == shownWidth<DialMethod>());
}  // namespace

void stepConnectMethod() {
    setBackground(red);
    stepValue(connectMethodCell.column, connectMethodCell.row, settings.modemConnect, connectMethods);
}

void stepDialMethod() {
    mouseHide();
    stepValue(dialMethodCell.column, dialMethodCell.row, settings.dialMethod, dialMethods);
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
