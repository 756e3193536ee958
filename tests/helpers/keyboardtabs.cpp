#include "tests/helpers/keyboardtabs.h"
#include "platform/keyboardpointer.h"
#include "platform/video.h"
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>

std::string keyboardRun(const std::string& keys) { return "mouse off\narg /keyb\n" + keys; }

std::string tabsUntil(std::initializer_list<const char*> files, const std::string& before,
                      int column, int row, const std::string& key) {
    constexpr int mostStops = 100;
    const int wanted = (row - 1) * zolt::screenColumns + column - 1;
    std::string presses;
    for (int count = 0; count <= mostStops; ++count) {
        GameDirectory dir(files);
        dir.run(keyboardRun(before + presses));
        if (zolt::keyboardPointerCell() == wanted) return presses;
        presses += "key " + key + "\n";
    }
    ADD_FAILURE() << "no " << key << " stops at (" << column << "," << row << ")";
    return "";
}
