#include "shell/mainloop.h"
#include "editors/miscswitch.h"
#include "platform/keyboard.h"
#include "platform/keyboardpointer.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "settings/values.h"
#include "shell/engineline.h"
#include "shell/hitmap.h"
#include "shell/miscpage.h"

namespace zolt {

namespace {
bool conditionHolds(const HitRegion& region) {
    const GameRow& row = game();
    switch (region.only) {
    case Only::always: return true;
    case Only::episodes: return row.episodes != 0;
    case Only::maps: return row.mapCount != 0 && row.map.row == region.row;
    case Only::classes: return row.classes;
    case Only::ipx: return holds(settings.networkDevice, NetworkDevice::ipx);
    case Only::modem: return holds(settings.networkDevice, NetworkDevice::modem);
    case Only::notIpx: return !holds(settings.networkDevice, NetworkDevice::ipx);
    }
    return false;
}

// The page is read at the moment of the test: the page button changes it for
// the regions after it in the same pass.
bool matches(const HitRegion& region) {
    return pointerIn(rowArea(region.row, region.firstColumn, region.lastColumn)) &&
           (region.page == 0 || settings.miscPage == region.page) && conditionHolds(region);
}

// Both waits can apply: region 32 waits clickDelay ms and then 300.
void pauseAfter(const Pause& wait) {
    if (wait.clickDelay) pause(clickDelay);
    if (wait.then != 0) pause(wait.then);
}

void perform(const Action& action) {
    switch (action.part) {
    case OptionPart::none:
        if (action.run != nullptr) action.run();
        break;
    case OptionPart::box: clickOptionBox(action.option); break;
    case OptionPart::value: clickOptionValue(action.option); break;
    }
}

void runHidden(const Action& action, bool hide) {
    if (hide) mouseHide();
    perform(action);
    if (hide) mouseShow();
}

void actParts(const HitRegion& region) {
    for (int i = 0; i < region.partCount; ++i) {
        const RegionPart& part = region.parts[i];
        if (!pointerIn(rowArea(region.row, part.firstColumn, part.lastColumn))) continue;
        runHidden(part.action, part.hide);
        pauseAfter(part.pause);
    }
}

// Answers false when the region ends the loop.
bool act(const HitRegion& region) {
    // Quit ends the loop before any hiding or waiting.
    if (region.leavesLoop) return false;
    if (region.hide) mouseHide();
    perform(region.action);
    actParts(region);
    if (region.hide) mouseShow();
    pauseAfter(region.pause);
    return true;
}

// The cells the keyboard pointer's Tab stops at: each region that counts
// now, or each of its parts.
bool counts(const HitRegion& region) {
    return (region.page == 0 || settings.miscPage == region.page) && conditionHolds(region) &&
           (region.action.run != nullptr || region.action.part != OptionPart::none ||
            region.partCount > 0 || region.leavesLoop);
}

int listMainSpans(ClickSpan* spans, int capacity) {
    int count = 0;
    for (int i = 0; i < hitRegions; ++i) {
        const HitRegion& region = hitMap[i];
        if (!counts(region)) continue;
        int first = count;
        if (region.partCount == 0)
            count = addClickSpans(spans, count, capacity,
                                  rowArea(region.row, region.firstColumn, region.lastColumn));
        for (int p = 0; p < region.partCount; ++p)
            count = addClickSpans(
                spans, count, capacity,
                rowArea(region.row, region.parts[p].firstColumn, region.parts[p].lastColumn));
        // PgUp and PgDn click where the misc options' page is turned.
        if (region.action.run == switchMiscPage)
            for (int s = first; s < count; ++s) spans[s].pageButton = true;
    }
    return addEngineSpan(spans, count, capacity);
}

// Whatever is not left reads the right button, so this fits the first two regions but not
// Buttons::either.
bool buttonDown(Buttons buttons) {
    return buttons == Buttons::left ? leftButton() : rightButton();
}

// One pass over the hit map; false when the user quit.
bool dispatchClick() {
    // The result of act can be dropped here: neither region leaves the loop.
    for (int i = 0; i < 2; ++i)
        if (buttonDown(hitMap[i].buttons) && matches(hitMap[i])) act(hitMap[i]);
    // Asked again after the first two regions, so a button released during their action ends the
    // pass here.
    if (!leftButton() && !rightButton()) return true;
    for (int i = 2; i < hitRegions; ++i)
        if (matches(hitMap[i]) && !act(hitMap[i])) return false;
    return true;
}
}  // namespace

void runMainLoop() {
    setClickSpans(listMainSpans);
    for (;;) {
        readMouseCell();
        if (engineLineClicked()) continue;
        if (!dispatchClick()) return;
        if (keyAvailable() && readKey() == keyEscape) return;
    }
}

}  // namespace zolt
