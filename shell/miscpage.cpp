/*
 * Flips the page, then redraws labels before values, which rely on the colours left set.
 */
#include "shell/miscpage.h"
#include "settings/settings.h"
#include "shell/mainscreen.h"

namespace zolt {

void switchMiscPage() {
    settings.miscPage = settings.miscPage == 1 ? 2 : 1;
    drawMiscLabels(settings.miscPage);
    drawMiscValues(settings.miscPage);
}

}  // namespace zolt
