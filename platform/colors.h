#pragma once

namespace zolt {

// The 16 text colours by number; backgrounds use only 0-7.

constexpr int black = 0;
constexpr int blue = 1;
constexpr int green = 2;
constexpr int cyan = 3;
constexpr int red = 4;
constexpr int magenta = 5;
constexpr int brown = 6;
constexpr int lightGrey = 7;
constexpr int darkGrey = 8;
constexpr int lightBlue = 9;
constexpr int lightGreen = 10;
constexpr int lightCyan = 11;
constexpr int lightRed = 12;
constexpr int lightMagenta = 13;
constexpr int yellow = 14;
constexpr int white = 15;

// A text colour above 15 blinks in its low four bits.
constexpr int blinking(int color) { return color | 16; }

// The pairs the screens use again and again.
struct ColorPair {
    int text, background;
};

constexpr ColorPair mainScreenColors = {white, red};  // the option panels' values
constexpr ColorPair labelColors = {yellow, red};      // the main screen's frame and labels
constexpr ColorPair panelTitleColors = {blue, lightGrey};
constexpr ColorPair titleBarColors = {yellow, green};
constexpr ColorPair buttonColors = {white, green};
constexpr ColorPair subScreenColors = {white, blue};
constexpr ColorPair boxColors = {yellow, blue};       // the sub-screens' boxes and lines
constexpr ColorPair dosColors = {lightGrey, black};   // the screen as DOS leaves it

}  // namespace zolt
