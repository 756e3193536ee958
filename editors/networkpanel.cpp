#include "editors/networkpanel.h"
#include "editors/digitrows.h"
#include "editors/modem.h"
#include "editors/valuefield.h"
#include "platform/colors.h"
#include "platform/screen.h"
#include "settings/defaults.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int firstRow = 4;
constexpr int lastRow = 10;

struct Label {
    int row;
    const char* text;
};

constexpr Label labelOf(const NetworkField& field) { return {field.row, field.label}; }

namespace nf = networkField;
constexpr Label serialLabels[] = {labelOf(nf::comPort)};
constexpr Label modemLabels[] = {labelOf(nf::comPort), labelOf(nf::connectMethod),
                                 labelOf(nf::dialMethod), labelOf(nf::callWaiting),
                                 labelOf(nf::callNumber)};
// The players label ends in the game's most players, so it is written apart.
constexpr Label ipxLabels[] = {labelOf(nf::ipxPort)};

void blankPanel() {
    setColors(labelColors);
    for (int column = networkPanelFirstColumn; column <= networkPanelLastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row) {
            gotoXY(column, row);
            writeChar(' ');
        }
}

template <int Count>
void drawTitleAndLabels(const char* title, const Label (&labels)[Count]) {
    setColors(panelTitleColors);
    writeAt(networkLabelColumn, firstRow, title);
    setColors(labelColors);
    for (const Label& label : labels) writeAt(networkLabelColumn, label.row, label.text);
}

void drawModemValues() {
    setTextColor(valueColor);
    writeShown<DialMethod>(dialMethodCell.column, dialMethodCell.row, settings.dialMethod);
    writeCallNumber();
    if (settings.callWaitingSeq.isEmpty()) {
        writeAt(nf::callWaiting.valueColumn - 1, nf::callWaiting.row, "<none>");
    } else {
        gotoXY(nf::callWaiting.valueColumn, nf::callWaiting.row);
        writeRightAligned(settings.callWaitingSeq, nf::callWaiting.valueWidth);
    }
    writeShown<ConnectMethod>(connectMethodCell.column, connectMethodCell.row, settings.modemConnect);
}

void drawComPortRow() { showDigitChoice(comPorts); }

void drawIpxPanel() {
    drawTitleAndLabels("         IPX Network Options         ", ipxLabels);
    writeAt(networkLabelColumn, nf::players.row, nf::players.label);
    writeNumber(game().mostPlayers);
    writeChar(')');
    setTextColor(valueColor);
    writeAt(nf::players.valueColumn, nf::players.row, settings.players);
    gotoXY(nf::ipxPort.valueColumn, nf::ipxPort.row);
    writeRightAligned(settings.ipxPort, nf::ipxPort.valueWidth);
}
}  // namespace

void writeCallNumber() {
    constexpr NetworkField field = networkField::callNumber;
    gotoXY(field.valueColumn, field.row);
    if (settings.callNumber.isEmpty())
        writeRightAligned("<none>", field.valueWidth);
    else
        writeRightAligned(settings.callNumber, field.valueWidth);
}

void drawNetworkPanel() {
    applyNetworkRules();
    blankPanel();
    bool serial = holds(settings.networkDevice, NetworkDevice::serial);
    bool modem = holds(settings.networkDevice, NetworkDevice::modem);
    if (serial) drawTitleAndLabels("         Serial Cable Options        ", serialLabels);
    if (modem) {
        drawTitleAndLabels("            Modem Options            ", modemLabels);
        drawModemValues();
    }
    setTextColor(valueColor);
    if (serial || modem) drawComPortRow();
    if (holds(settings.networkDevice, NetworkDevice::ipx)) drawIpxPanel();
}

}  // namespace zolt
