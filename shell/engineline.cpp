#include "shell/engineline.h"
#include "platform/colors.h"
#include "platform/hostgame.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "settings/state.h"

namespace zolt {

namespace {
constexpr int lineRow = 2;
constexpr int labelColumn = 3;
constexpr char label[] = "Engine: ";
constexpr int nameColumn = labelColumn + sizeof label - 1;
constexpr int nameRoom = 80 - nameColumn;

int shownWidth = 0;  // the label and the name; 0 while no engine is named

Area lineArea() { return rowArea(lineRow, labelColumn, labelColumn + shownWidth - 1); }
}  // namespace

bool drawEngineLine() {
    Text<nameRoom> name;
    shownWidth = 0;
    if (!hostEngineName(name)) return false;
    setColors(boxColors);
    gotoXY(1, lineRow);
    writeRepeated(' ', 80);
    writeAt(labelColumn, lineRow, label);
    setTextColor(white);
    writeAt(nameColumn, lineRow, name);
    shownWidth = static_cast<int>(sizeof label - 1) + name.length();
    return true;
}

bool engineLineClicked() {
    if (shownWidth == 0 || !leftButton() || !pointerIn(lineArea())) return false;
    mouseHide();
    if (chooseNextHostEngine()) {
        drawEngineLine();
        setColors(mainScreenColors);
    } else {
        tone(100, 10);  // no other engine: the click is refused
    }
    mouseShow();
    pause(clickDelay);
    return true;
}

int addEngineSpan(ClickSpan* spans, int count, int capacity) {
    if (shownWidth == 0) return count;
    return addClickSpans(spans, count, capacity, lineArea());
}

}  // namespace zolt
