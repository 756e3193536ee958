#include "platform/unix/looks.h"

namespace zolt {

namespace {
// The attribute controller's palette registers as text mode sets them.
constexpr unsigned char textColorDacIndex[16] = {0, 1, 2, 3, 4, 5, 20, 7,
                                                 56, 57, 58, 59, 60, 61, 62, 63};
// PC order blue, green, cyan, red, magenta, brown; terminal order red, green,
// yellow, blue, magenta, cyan.
constexpr unsigned char terminalOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

Color colorFor(ColorMode mode, int color, const DacEntry* dac) {
    DacEntry entry = dac[dacIndexOfTextColor(color)];
    unsigned char index = terminalIndexOfTextColor(color);
    switch (mode) {
    case ColorMode::trueColor: return Color{true, 0, rgbOf(entry)};
    case ColorMode::basic:
        // Without its own palette the terminal can only show a faded-out
        // colour as black, all at once.
        if (entry.red == 0 && entry.green == 0 && entry.blue == 0) index = 0;
        return Color{false, index, {}};
    case ColorMode::palette: break;
    }
    return Color{false, index, {}};
}
}  // namespace

int dacIndexOfTextColor(int color) { return textColorDacIndex[color & 0x0F]; }

unsigned char terminalIndexOfTextColor(int color) {
    return static_cast<unsigned char>(terminalOrder[color & 7] | (color & 8));
}

Rgb rgbOf(DacEntry entry) {
    auto scale = [](unsigned char component) {
        return static_cast<unsigned char>(((component & 0x3F) * 255 + 31) / 63);
    };
    return Rgb{scale(entry.red), scale(entry.green), scale(entry.blue)};
}

ColorLooks colorLooks(ColorMode mode, const DacEntry* dac) {
    ColorLooks looks;
    for (int color = 0; color < 16; ++color) looks.text[color] = colorFor(mode, color, dac);
    return looks;
}

Look lookOf(const ColorLooks& looks, unsigned char attribute) {
    return Look{looks.text[attribute & 0x0F], looks.text[(attribute >> 4) & 0x07],
                (attribute & 0x80) != 0};
}

}  // namespace zolt
