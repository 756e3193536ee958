#include "platform/vgadac.h"

namespace zolt {

DacEntry vgaStartEntry(int index) {
    // Each of the six low bits of an EGA colour number is one component step:
    // bits 2, 1, 0 add 42 to red, green, blue and bits 5, 4, 3 add 21.
    int code = index & 0x3F;
    auto component = [code](int high, int low) {
        return static_cast<unsigned char>(((code >> high) & 1) * 42 + ((code >> low) & 1) * 21);
    };
    return DacEntry{component(2, 5), component(1, 4), component(0, 3)};
}

}  // namespace zolt
