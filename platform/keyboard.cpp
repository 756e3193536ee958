#include "platform/keyboard.h"
#include "platform/backend.h"
#include "platform/breakcheck.h"

namespace zolt {

bool keyAvailable() {
    checkBreak();
    return backendKeyAvailable();
}

void waitForKey() {
    while (!keyAvailable()) backendWaitForKey();
}

unsigned char readKey() {
    checkBreak();
    unsigned char key = backendReadKey();
    checkBreak();
    return key;
}

}  // namespace zolt
