/*
 * Links the VFX-1 check box to its driver parameters; an empty parameter text counts as missing.
 */
#include "editors/vfx.h"
#include "editors/linkedoption.h"
#include "settings/settings.h"

namespace zolt {

namespace {
constexpr LinkedOption vfx = {checkToggle(43, 18, settings.vfxFlag), Field::vfxParams,
                              Missing::empty, nullptr};
}  // namespace

void vfxBoxClick() { linkedBoxClick(vfx); }
void vfxValueClick() { linkedValueClick(vfx); }

}  // namespace zolt
