#include "platform/keyboard.h"
#include "platform/backend.h"
#include "platform/breakcheck.h"
#include "platform/keyboardpointer.h"

namespace zolt {

bool keyAvailable() {
    checkBreak();
    return keyboardPointerActive() ? pointerKeyAvailable() : backendKeyAvailable();
}

// In keyboard mode the keys the pointer took in are there already.
void waitForKey() {
    for (;;) {
        checkBreak();
        if (keyboardPointerActive() ? pointerKeyForWait() : backendKeyAvailable()) return;
        backendWaitForKey();
    }
}

unsigned char readKey() {
    checkBreak();
    unsigned char key = keyboardPointerActive() ? pointerReadKey() : backendReadKey();
    checkBreak();
    return key;
}

}  // namespace zolt
