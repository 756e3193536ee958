#pragma once

namespace zolt {

// The modem panel's editors: the connect and dial rings, the call-waiting
// sequence and the number to call.
void stepConnectMethod();
void stepDialMethod();
void editCallWaiting();
void editCallNumber();

}  // namespace zolt
