#include "shell/mainloop.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "shell/hitmap.h"

namespace zolt {

namespace {
bool conditionHolds(Only only) {
    switch (only) {
    case Only::always: return true;
    case Only::doom: return gameIs("DOOM.EXE");
    case Only::doom2: return gameIs("DOOM2.EXE");
    case Only::heretic: return gameIs("HERETIC.EXE");
    case Only::hexen: return gameIs("HEXEN.EXE");
    case Only::ipx: return settings.networkDevice == "IPX Network";
    case Only::modem: return settings.networkDevice == "Modem";
    case Only::notIpx: return !(settings.networkDevice == "IPX Network");
    }
    return false;
}

// The page is read at the moment of the test: the page button changes it for
// the regions after it in the same pass.
bool matches(const HitRegion& region) {
    return mouseRow == region.row && mouseCol >= region.firstColumn &&
           mouseCol <= region.lastColumn &&
           (region.page == 0 || settings.miscPage == region.page) && conditionHolds(region.only);
}

void pauseAfter(const Pause& wait) {
    if (wait.clickDelay) pause(clickDelay);
    if (wait.then != 0) pause(wait.then);
}

void runHidden(void (*action)(), bool hide) {
    if (hide) mouseHide();
    if (action != nullptr) action();
    if (hide) mouseShow();
}

void actParts(const HitRegion& region) {
    for (int i = 0; i < region.partCount; ++i) {
        const RegionPart& part = region.parts[i];
        if (mouseCol < part.firstColumn || mouseCol > part.lastColumn) continue;
        runHidden(part.action, part.hide);
        pauseAfter(part.pause);
    }
}

// Answers false when the region ends the loop.
bool act(const HitRegion& region) {
    if (region.leavesLoop) return false;
    if (region.hide) mouseHide();
    if (region.action != nullptr) region.action();
    actParts(region);
    if (region.hide) mouseShow();
    pauseAfter(region.pause);
    return true;
}

bool buttonDown(Buttons buttons) {
    return buttons == Buttons::left ? leftButton() : rightButton();
}

// One pass over the hit map; false when the user quit.
bool dispatchClick() {
    for (int i = 0; i < 2; ++i)
        if (buttonDown(hitMap[i].buttons) && matches(hitMap[i])) act(hitMap[i]);
    if (!leftButton() && !rightButton()) return true;
    for (int i = 2; i < hitRegions; ++i)
        if (matches(hitMap[i]) && !act(hitMap[i])) return false;
    return true;
}
}  // namespace

void runMainLoop() {
    for (;;) {
        readMouseCell();
        if (!dispatchClick()) return;
        if (keyAvailable() && readKey() == keyEscape) return;
    }
}

}  // namespace zolt
