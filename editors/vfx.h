#pragma once

namespace zolt {

// The VFX-1 headset, page 2: its check box and the parameters of its driver.
void vfxBoxClick();
void vfxValueClick();

}  // namespace zolt
