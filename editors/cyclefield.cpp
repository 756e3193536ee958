/*
 * Looks up a setting's value in a ring, stores its successor and draws it.
 */
#include "editors/cyclefield.h"
#include "platform/screen.h"

namespace zolt {

bool cycleField(int column, int row, TextBase& setting, const Ring& ring) {
    for (int i = 0; i < ring.count; ++i) {
        const RingStep& step = ring.steps[i];
        if (setting == step.from) {
            setting.assign(step.to);
            writeAt(column, row, step.shown);
            // Going on would let a later step match the new value.
            return true;
        }
    }
    return false;
}

}  // namespace zolt
