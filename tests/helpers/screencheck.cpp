#include "tests/helpers/screencheck.h"

#include <gtest/gtest.h>

using namespace zolt;

namespace {
int cellsIn(const std::string& utf8) {
    int count = 0;
    for (unsigned char byte : utf8)
        if ((byte & 0xC0) != 0x80) ++count;
    return count;
}
}  // namespace

void expectCells(const std::vector<ExpectedCells>& expected) {
    for (const ExpectedCells& run : expected) {
        int count = cellsIn(run.text);
        EXPECT_EQ(screenText(run.column, run.row, count), run.text)
            << "at column " << run.column << ", row " << run.row;
        for (int i = 0; i < count; ++i) {
            if (attributeAt(run.column + i, run.row) == run.attribute) continue;
            ADD_FAILURE() << "attribute at column " << run.column + i << ", row " << run.row
                          << " is " << std::hex << int(attributeAt(run.column + i, run.row))
                          << ", expected " << int(run.attribute) << " (\"" << run.text << "\")";
            break;
        }
    }
}

int runMainScreen(const char* game, const ConfigValues& config, const std::string& script) {
    GameDirectory directory({game});
    if (!config.empty()) directory.write("ZOLT.CFG", configFile(config));
    return directory.run(script);
}

std::string repeated(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

bool sameCells(const Video& a, const Video& b) {
    for (int row = 0; row < screenRows; ++row)
        for (int column = 0; column < screenColumns; ++column)
            if (a.cells[row][column].character != b.cells[row][column].character ||
                a.cells[row][column].attribute != b.cells[row][column].attribute)
                return false;
    return true;
}
