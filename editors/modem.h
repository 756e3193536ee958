#pragma once
#include "editors/valuefield.h"

namespace zolt {

// The modem panel's editors: the connect and dial rings, the call-waiting
// sequence and the number to call.
constexpr ValueCell connectMethodCell = {62, 7};
constexpr ValueCell dialMethodCell = {74, 8};

void stepConnectMethod();
void stepDialMethod();
void editCallWaiting();
void editCallNumber();

}  // namespace zolt
