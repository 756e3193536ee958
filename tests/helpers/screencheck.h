#pragma once
// Running the program up to its main screen and comparing what it shows.

#include "tests/helpers/configfile.h"
#include "tests/helpers/gamedir.h"

#include <string>
#include <vector>

// A run of cells on one row: their characters (UTF-8) and one attribute.
struct ExpectedCells {
    int column, row;
    std::string text;
    unsigned char attribute;
};

// Checks every run, naming the ones that differ.
void expectCells(const std::vector<ExpectedCells>& expected);

// Runs the program in a fresh directory that holds the game executable and,
// when `config` is not empty, a ZOLT.CFG with those values, until the script
// has ended; the screen then stays in `video`. Answers the exit code (124
// while the program still runs).
int runMainScreen(const char* game, const ConfigValues& config = {},
                  const std::string& script = "");

// `piece` repeated `count` times.
std::string repeated(const std::string& piece, int count);

// The attributes of the main screen.
constexpr unsigned char yellowOnRed = colors(14, 4);
constexpr unsigned char whiteOnRed = colors(15, 4);
constexpr unsigned char whiteOnBlack = colors(15, 0);
constexpr unsigned char cyanOnRed = colors(11, 4);
constexpr unsigned char blueOnGrey = colors(1, 7);
constexpr unsigned char whiteOnGreen = colors(15, 2);
constexpr unsigned char yellowOnGreen = colors(14, 2);
constexpr unsigned char blackOnBlue = colors(0, 1);
constexpr unsigned char blackOnRed = colors(0, 4);
constexpr unsigned char yellowOnBlue = colors(14, 1);
constexpr unsigned char cyanOnBlue = colors(11, 1);

// Whether two screens hold the same characters and attributes in every cell.
bool sameCells(const zolt::Video& a, const zolt::Video& b);
