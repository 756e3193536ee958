#pragma once

namespace zolt {

// Code page 437 and Unicode. Every byte has a glyph: 00h is shown as a blank,
// 01h-1Fh and 7Fh as the symbols the PC shows for them.

// The Unicode code point shown for a code page 437 byte.
unsigned short cp437ToUnicode(unsigned char code);
// The code page 437 byte of a code point; false when it has none.
bool unicodeToCp437(unsigned long codePoint, unsigned char& code);
// Writes the UTF-8 form of the byte's glyph; answers the number of bytes (1-3).
int cp437ToUtf8(unsigned char code, char* out);
// Decodes the UTF-8 character at `bytes`; answers how many of the `available`
// bytes it takes, 0 when they are no whole UTF-8 character.
int decodeUtf8(const char* bytes, int available, unsigned long& codePoint);

}  // namespace zolt
