#pragma once

namespace zolt {

// The network panel, columns 41-79 of rows 4-10: the options of the chosen
// networking device only. Drawn with the main screen and after every change
// of the device; repairs the device's values that are out of their range.
// Leaves the colours at valueColor on red.
void drawNetworkPanel();
// The modem panel's call number at its value cell, right-aligned in its
// width, or "<none>" so when it is empty; in the colours in effect.
void writeCallNumber();

constexpr unsigned char networkPanelFirstColumn = 41;
constexpr unsigned char networkPanelLastColumn = 79;
constexpr unsigned char networkLabelColumn = 42;

// One field of the network panel: its label at networkLabelColumn of its
// row, its value's first cell and width, and the columns a click on the row
// takes. The drawing, the field rules and the hit map all read these rows.
struct NetworkField {
    unsigned char row;
    const char* label;
    unsigned char valueColumn, valueWidth;
    unsigned char clickFirst = networkPanelFirstColumn, clickLast = networkPanelLastColumn;
};

namespace networkField {
constexpr NetworkField ipxPort = {6, "IPX port number", 74, 5};
// The label goes on with the game's most players and ")".
constexpr NetworkField players = {7, "Number of players (2-", 78, 1, 31, 80};
// Four digits of three cells each; the last one's click reaches to column 80.
constexpr NetworkField comPort = {6, "COM Port", 68, 12, 68, 80};
constexpr NetworkField connectMethod = {7, "Connect method", 62, 17};
constexpr NetworkField dialMethod = {8, "Dial method", 74, 5};
// "<none>" is written from one column to the left of the value cell.
constexpr NetworkField callWaiting = {9, "Call Waiting sequenz", 74, 5};
constexpr NetworkField callNumber = {10, "Call number", 62, 17};
}  // namespace networkField

}  // namespace zolt
