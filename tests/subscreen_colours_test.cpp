// Leaving a sub-screen gives the main screen back its colours, white on red,
// so that what the main screen draws next is not drawn in the sub-screen's.
// Found by the soak: check boxes cleared on blue after these screens.
#include "tests/helpers/gamedir.h"

#include <gtest/gtest.h>
#include <string>

using namespace zolt;

namespace {
TEST(SubScreenColours, AfterLeavingTheMainScreenDrawsWhiteOnRed) {
    const struct {
        const char* what;
        const char* openAndLeave;
    } cases[] = {
        {"the phonebook, with a network device other than the modem",
         "click left 2 4\nwait 600\nclick left 60 24\nwait 600\nclick left 40 20\nwait 600\n"},
        {"the parameters screen", "click left 22 24\nwait 600\nclick left 40 21\nwait 600\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameDirectory dir({"DOOM2.EXE"});
        dir.write("ZOLT.NUM", "");
        // No Monsters on, then off again: its mark is written and cleared.
        std::string script = std::string(c.openAndLeave) +
                             "click left 43 14\nwait 600\nclick left 43 14\nwait 600\nshow\n";
        ASSERT_EQ(dir.run(script), 124);
        EXPECT_EQ(screenText(42, 14, 15), "[ ] No Monsters");
        EXPECT_EQ(attributeAt(43, 14), colors(15, 4)) << "the cleared mark";
    }
}
}  // namespace
