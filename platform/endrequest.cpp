/*
 * Holds one function pointer, null until set; a later call replaces it.
 */
#include "platform/endrequest.h"

namespace zolt {

namespace {
OrderlyEnd namedEnd = nullptr;
}

void setOrderlyEnd(OrderlyEnd end) { namedEnd = end; }

OrderlyEnd orderlyEnd() { return namedEnd; }

}  // namespace zolt
