#pragma once

namespace zolt {

// Whether the interrupt vectors are ZOLT's now (see programs.h for handing
// them back and taking them over).
bool vectorsTakenOver();

}  // namespace zolt
