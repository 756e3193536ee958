#pragma once

namespace zolt {

// On the program's birthday, 3 May, a greeting that waits for Enter; on
// every other day only the text colour is set.
void greetOnTheDay();

}  // namespace zolt
