#pragma once
#include "editors/networkpanel.h"
#include "editors/valuefield.h"

namespace zolt {

// The modem panel's editors: the connect and dial rings, the call-waiting
// sequence and the number to call.
constexpr ValueCell connectMethodCell = {networkField::connectMethod.valueColumn,
                                         networkField::connectMethod.row};
constexpr ValueCell dialMethodCell = {networkField::dialMethod.valueColumn,
                                      networkField::dialMethod.row};

void stepConnectMethod();
void stepDialMethod();
void editCallWaiting();
void editCallNumber();

}  // namespace zolt
