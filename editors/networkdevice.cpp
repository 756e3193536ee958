#include "editors/networkdevice.h"
#include "editors/valuefield.h"
#include "editors/networkpanel.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
constexpr Ring<NetworkDevice> devices = {
    {NetworkDevice::ipx, NetworkDevice::serial, NetworkDevice::modem}};
}  // namespace

void stepNetworkDevice() {
    setBackground(red);
    if (stepValue(networkDeviceCell.column, networkDeviceCell.row, settings.networkDevice, devices)) drawNetworkPanel();
}

}  // namespace zolt
