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
constexpr int firstColumn = 41;
constexpr int lastColumn = 79;
constexpr int firstRow = 4;
constexpr int lastRow = 10;
constexpr int labelColumn = 42;

struct Label {
    int row;
    const char* text;
};

constexpr Label serialLabels[] = {{6, "COM Port"}};
constexpr Label modemLabels[] = {{6, "COM Port"},
                                 {7, "Connect method"},
                                 {8, "Dial method"},
                                 {9, "Call Waiting sequenz"},
                                 {10, "Call number"}};
// The players label ends in the game's most players, so it is written apart.
constexpr Label ipxLabels[] = {{6, "IPX port number"}};

void blankPanel() {
    setColors(labelColors);
    for (int column = firstColumn; column <= lastColumn; ++column)
        for (int row = firstRow; row <= lastRow; ++row) {
            gotoXY(column, row);
            writeChar(' ');
        }
}

template <int Count>
void drawTitleAndLabels(const char* title, const Label (&labels)[Count]) {
    setColors(panelTitleColors);
    writeAt(labelColumn, firstRow, title);
    setColors(labelColors);
    for (const Label& label : labels) writeAt(labelColumn, label.row, label.text);
}

void drawModemValues() {
    setTextColor(valueColor);
    writeShown<DialMethod>(dialMethodCell.column, dialMethodCell.row, settings.dialMethod);
    writeCallNumber();
    if (settings.callWaitingSeq.isEmpty()) {
        writeAt(73, 9, "<none>");
    } else {
        gotoXY(74, 9);
        writeRightAligned(settings.callWaitingSeq, 5);
    }
    writeShown<ConnectMethod>(connectMethodCell.column, connectMethodCell.row, settings.modemConnect);
}

void drawComPortRow() { showDigitChoice(comPorts); }

void drawIpxPanel() {
    drawTitleAndLabels("         IPX Network Options         ", ipxLabels);
    gotoXY(labelColumn, 7);
    writeText("Number of players (2-");
    writeNumber(game().mostPlayers);
    writeChar(')');
    setTextColor(valueColor);
    writeAt(78, 7, settings.players);
    gotoXY(74, 6);
    writeRightAligned(settings.ipxPort, 5);
}
}  // namespace

void writeCallNumber() {
    gotoXY(62, 10);
    if (settings.callNumber.isEmpty())
        writeRightAligned("<none>", 17);
    else
        writeRightAligned(settings.callNumber, 17);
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
