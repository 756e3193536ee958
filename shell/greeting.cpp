#include "shell/greeting.h"
#include "platform/colors.h"
#include "platform/dos.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sound.h"

namespace zolt {

namespace {
constexpr int greetingMonth = 5;
constexpr int greetingDay = 3;

// A line read as DOS reads one: characters echoed, Backspace takes the last
// one back, Enter ends it; the text itself is not kept.
void readLineUntilEnter() {
    int echoed = 0;
    for (;;) {
        unsigned char key = readKey();
        if (key == keyEnter) break;
        if (key == 0) {
            readKey();  // the scan code of an extended key
        } else if (key == keyBackspace) {
            if (echoed == 0) continue;
            --echoed;
            gotoXY(cursorColumn() - 1, cursorRow());
            writeChar(' ');
            gotoXY(cursorColumn() - 1, cursorRow());
        } else if (key >= ' ') {
            writeChar(static_cast<char>(key));
            ++echoed;
        }
    }
    writeLineBreak();
}

void writeDateLine(const Date& date) {
    gotoXY(2, 2);
    writeText("Today is the 3rd of May ");
    writeNumber(date.year);
    writeText(" - the birthday of ZOLT!");
}
}  // namespace

void greetOnTheDay() {
    Date date = today();
    if (date.month != greetingMonth || date.day != greetingDay) {
        setTextColor(lightGrey);
        return;
    }
    setTextColor(blinking(cyan));
    clearScreen();
    writeDateLine(date);
    setTextColor(red);
    writeAt(2, 12, "ZOLT v2.80 first saw the light of day on the 3rd of May 1996.");
    writeAt(2, 14, "Thank you for playing with it - have a great game today!");
    writeAt(2, 24, "To continue press ENTER...");
    tone(1000, 1000);
    readLineUntilEnter();
    setTextColor(lightGrey);
}

}  // namespace zolt
