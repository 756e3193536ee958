#pragma once
#include "platform/colors.h"
#include "platform/text.h"

namespace zolt {

// Text-screen operations with a current cursor and current colours, in the
// manner of the BIOS teletype: writing advances the cursor, wraps at column 80
// and scrolls the screen up at the bottom row.

void initScreen();
void clearScreen();
void gotoXY(int column, int row);  // 1-based
int cursorColumn();                // 1-based
int cursorRow();                   // 1-based

// 0-15; above 15 the low four bits with blinking.
void setTextColor(int color);
// 0-7; only the low three bits count.
void setBackground(int color);
void setColors(const ColorPair& colors);
unsigned char textAttribute();

void writeChar(char c);
void writeText(const TextBase& text);
void writeText(const char* asciz);
void writeNumber(long value);
void writeLineBreak();
void writeAt(int column, int row, const char* asciz);
void writeAt(int column, int row, const TextBase& text);
void writeRepeated(char c, int count);
// Writes the text right-aligned in `width` cells, with blanks in front.
void writeRightAligned(const TextBase& text, int width);
void writeRightAligned(const char* asciz, int width);

// Inserts a blank line at the cursor row; the rows below move down one and
// the bottom row is lost.
void insertLine();

void hideCursor();  // cursor shape 0F00h
void showCursor();  // cursor shape 0F0Eh

// One buffer for the whole screen: saves do not nest. A save blanks the
// screen (0720h in every cell).
void saveScreen();
void restoreScreen();

}  // namespace zolt
