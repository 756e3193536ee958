#include "platform/keyboard.h"
#include "platform/backend.h"
#include "platform/breakcheck.h"
#include "platform/keyboardpointer.h"

namespace zolt {

bool keyAvailable() {
    checkBreak();
    return keyboardPointerActive() ? pointerKeyAvailable() : backendKeyAvailable();
}

unsigned char readKey() {
    checkBreak();
    unsigned char key = keyboardPointerActive() ? pointerReadKey() : backendReadKey();
    checkBreak();
    return key;
}

}  // namespace zolt
