#pragma once

namespace zolt {

// The short name in block letters of single-line box characters, four lines
// of 27 columns, and the slogan; shown by ZOLT.CFG's banner and the closing
// screen alike.

constexpr int logoWidth = 27;
constexpr const char* zoltLogo[4] = {
    "\xC4\xC4\xC4\xC4\xC4\xBF  \xDA\xC4\xC4\xC4\xC4\xBF  \xB3     \xC4\xC4\xC2\xC4\xC4",
    "  \xDA\xC4\xC4\xD9  \xB3    \xB3  \xB3       \xB3  ",
    "\xDA\xC4\xD9     \xB3    \xB3  \xB3       \xB3  ",
    "\xC0\xC4\xC4\xC4\xC4\xC4  \xC0\xC4\xC4\xC4\xC4\xD9  \xC0\xC4\xC4\xC4\xC4   \xB3  ",
};
constexpr const char* zoltVersion = "v2.80";
// tHΣ uLtImÆtΣ MuLtIpLÆYΣR lÆuNcHΣR
constexpr const char* zoltSlogan = "tH\xE4 uLtIm\x92t\xE4 MuLtIpL\x92Y\xE4R l\x92uNcH\xE4R";

}  // namespace zolt
