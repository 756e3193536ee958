/*
 * Fades the screen by reading each DAC entry back, moving its components one unit and writing it
 * again, once per retrace. Fading in climbs to the shared array that savePalette fills, so that
 * must be called while the wanted colours are loaded, before a fade out darkens them.
 */
#include "platform/palette.h"
#include "platform/backend.h"
#include "platform/breakcheck.h"

namespace zolt {

namespace {
DacEntry savedPalette[dacEntries];

void raiseTowards(unsigned char& component, unsigned char target) {
    if (component < target) ++component;
}

void lower(unsigned char& component) {
    if (component > 0) --component;
}

void fadeStep(Fade direction) {
    checkBreakWhileOn();
    waitRetrace();
    for (int i = 0; i < dacEntries; ++i) {
        DacEntry entry = dacEntry(i);
        if (direction == Fade::in) {
            raiseTowards(entry.red, savedPalette[i].red);
            raiseTowards(entry.green, savedPalette[i].green);
            raiseTowards(entry.blue, savedPalette[i].blue);
        } else {
            lower(entry.red);
            lower(entry.green);
            lower(entry.blue);
        }
        setDacEntry(i, entry);
    }
}

void fade(Fade direction) {
    backendFadeStarts(direction);
    // Components end at 63, so 64 steps suffice; one at 10 is black after 10 and then stays.
    for (int step = 0; step < 64; ++step) fadeStep(direction);
}
}  // namespace

void savePalette() {
    for (int i = 0; i < dacEntries; ++i) savedPalette[i] = dacEntry(i);
}

void fadeIn() { fade(Fade::in); }
void fadeOut() { fade(Fade::out); }

}  // namespace zolt
