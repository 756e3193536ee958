#include "platform/endrequest.h"

namespace {
OrderlyEnd namedEnd = nullptr;
}

void setOrderlyEnd(OrderlyEnd end) { namedEnd = end; }

OrderlyEnd orderlyEnd() { return namedEnd; }
