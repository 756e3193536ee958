#include "platform/levelnames.h"

namespace zolt {

const char* NameTable::at(int index) const {
    return index >= 1 && index <= count ? names[index - 1] : "";
}

}  // namespace zolt
