// The terminal screen writer, checked through a small model of the terminal
// that applies what it writes: whatever was changed, the model must show the
// video buffer cell for cell, in the right colours.
#include "platform/cp437.h"
#include "platform/unix/display.h"
#include "platform/unix/looks.h"
#include "platform/vgadac.h"

#include <gtest/gtest.h>
#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace zolt;

namespace {
struct ModelCell {
    unsigned long glyph = ' ';
    Look look{};
    bool alternate = false;  // written in the alternate character set
};

// Understands exactly the sequences the writer may send; anything else, and
// any raw control character, fails the test.
class TerminalModel {
public:
    ModelCell cells[screenRows][screenColumns];
    int row = 0, column = 0;
    bool cursorVisible = true;
    bool alternate = false;
    int cursorSaves = 0;
    std::vector<std::pair<int, Rgb>> paletteSets;

    void apply(const std::string& bytes) {
        size_t at = 0;
        while (at < bytes.size()) {
            unsigned char c = static_cast<unsigned char>(bytes[at]);
            if (c == 0x1b) at = escape(bytes, at);
            else if (c < 0x20 || c == 0x7f) {
                ADD_FAILURE() << "raw control character " << int(c);
                ++at;
            } else at = text(bytes, at);
        }
    }

private:
    Look pen_{};

    size_t text(const std::string& bytes, size_t at) {
        unsigned char lead = static_cast<unsigned char>(bytes[at]);
        int extra = lead < 0x80 ? 0 : lead >= 0xE0 ? 2 : 1;
        unsigned long point = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) point = (point << 6) | (bytes[at + k] & 0x3F);
        EXPECT_LT(column, screenColumns) << "written past the last column";
        if (column < screenColumns) cells[row][column] = ModelCell{point, pen_, alternate};
        if (column < screenColumns - 1) ++column;
        else column = screenColumns;  // no autowrap: stays in the margin
        return at + 1 + extra;
    }

    size_t escape(const std::string& bytes, size_t at) {
        if (bytes[at + 1] == ']') return osc(bytes, at + 2);
        if (bytes[at + 1] == '7' || bytes[at + 1] == '8') {  // save, restore: changes nothing
            cursorSaves += bytes[at + 1] == '7';
            return at + 2;
        }
        if (bytes[at + 1] == '(') {  // xterm's alternate character set in and out
            EXPECT_TRUE(bytes[at + 2] == '0' || bytes[at + 2] == 'B');
            alternate = bytes[at + 2] == '0';
            return at + 3;
        }
        EXPECT_EQ(bytes[at + 1], '[');
        size_t end = at + 2;
        while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7e)) ++end;
        std::string parameters = bytes.substr(at + 2, end - at - 2);
        csi(parameters, bytes[end]);
        return end + 1;
    }

    size_t osc(const std::string& bytes, size_t at) {
        size_t end = bytes.find("\x1b\\", at);
        std::string body = bytes.substr(at, end - at);
        int index;
        unsigned red, green, blue;
        EXPECT_EQ(std::sscanf(body.c_str(), "4;%d;rgb:%x/%x/%x", &index, &red, &green, &blue), 4)
            << body;
        paletteSets.push_back({index, Rgb{static_cast<unsigned char>(red),
                                          static_cast<unsigned char>(green),
                                          static_cast<unsigned char>(blue)}});
        return end + 2;
    }

    static std::vector<int> numbers(const std::string& parameters) {
        std::vector<int> result;
        std::istringstream in(parameters);
        std::string part;
        while (std::getline(in, part, ';')) result.push_back(part.empty() ? 0 : std::stoi(part));
        return result;
    }

    void csi(const std::string& parameters, char command) {
        std::vector<int> n = command == 'H' || command == 'C' || command == 'm'
                                 ? numbers(parameters)
                                 : std::vector<int>{};
        switch (command) {
        case 'H':
            row = (n.size() > 0 && n[0] > 0 ? n[0] : 1) - 1;
            column = (n.size() > 1 && n[1] > 0 ? n[1] : 1) - 1;
            break;
        case 'C': column += n.empty() ? 1 : n[0]; break;
        case 'J':
            EXPECT_EQ(parameters, "2");
            for (auto& line : cells)
                for (ModelCell& cell : line) cell = ModelCell{' ', pen_};
            break;
        case 'm': sgr(n.empty() ? std::vector<int>{0} : n); break;
        case 'q': EXPECT_EQ(parameters, "4 "); break;
        case 'h':
        case 'l':
            EXPECT_EQ(parameters, "?25");
            cursorVisible = command == 'h';
            break;
        default: ADD_FAILURE() << "unexpected sequence CSI " << parameters << command;
        }
    }

    void sgr(const std::vector<int>& n) {
        for (size_t i = 0; i < n.size(); ++i) {
            int p = n[i];
            if (p == 0) pen_ = Look{};
            else if (p >= 30 && p <= 37) pen_.foreground = Color{false, static_cast<unsigned char>(p - 30), {}};
            else if (p >= 90 && p <= 97) pen_.foreground = Color{false, static_cast<unsigned char>(p - 82), {}};
            else if (p >= 40 && p <= 47) pen_.background = Color{false, static_cast<unsigned char>(p - 40), {}};
            else if ((p == 38 || p == 48) && i + 4 < n.size() + 0 && n[i + 1] == 2) {
                Color color{true, 0, Rgb{static_cast<unsigned char>(n[i + 2]),
                                         static_cast<unsigned char>(n[i + 3]),
                                         static_cast<unsigned char>(n[i + 4])}};
                (p == 38 ? pen_.foreground : pen_.background) = color;
                i += 4;
            } else if (p == 5) pen_.blink = true;
            else if (p == 25) pen_.blink = false;
            else ADD_FAILURE() << "unexpected SGR " << p << " (bold is never used for bright)";
        }
    }
};


// The glyphs of xterm (its terminfo smacs, rmacs and acsc) outside UTF-8.
Glyphs narrowGlyphs() {
    Glyphs glyphs;
    glyphs.utf8 = false;
    glyphs.enterAlternate = "\x1b(0";
    glyphs.exitAlternate = "\x1b(B";
    glyphs.takeAlternateMap("``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~");
    return glyphs;
}

struct Fixture : testing::Test {
    Video video{};
    TerminalScreen screen;
    TerminalModel model;
    ColorMode mode = ColorMode::basic;
    Glyphs glyphs;
    DacEntry dac[dacEntries];

    Fixture() {
        for (int i = 0; i < dacEntries; ++i) dac[i] = vgaStartEntry(i);
        for (auto& line : video.cells)
            for (Cell& cell : line) cell = Cell{' ', 0x07};
        video.cursorShape = cursorHidden;
    }

    Cell& at(int column, int row) { return video.cells[row - 1][column - 1]; }

    std::string update(bool fading = false) {
        std::string out;
        screen.update(video, colorLooks(mode, dac), out, fading);
        model.apply(out);
        return out;
    }

    void useGlyphs(const Glyphs& chosen) {
        glyphs = chosen;
        screen.configure(glyphs, PaletteForm::xterm);
        screen.invalidate();
    }

    // In a fade a blank shows only its background: its foreground may be any.
    void expectModelShowsVideo(bool fading = false) {
        ColorLooks looks = colorLooks(mode, dac);
        for (int row = 0; row < screenRows; ++row)
            for (int column = 0; column < screenColumns; ++column) {
                const Cell& cell = video.cells[row][column];
                const ModelCell& shown = model.cells[row][column];
                Glyph glyph = glyphOf(glyphs, cell.character);
                unsigned long wanted = glyphs.utf8 ? cp437ToUnicode(cell.character)
                                                   : static_cast<unsigned char>(glyph.bytes[0]);
                ASSERT_EQ(shown.glyph, wanted) << "row " << row << " column " << column;
                ASSERT_EQ(shown.alternate, glyph.alternate) << "row " << row << " column " << column;
                Look look = lookOf(looks, cell.attribute);
                if (fading && showsOnlyBackground(cell.character))
                    ASSERT_EQ(shown.look.background, look.background)
                        << "row " << row << " column " << column;
                else
                    ASSERT_EQ(shown.look, look) << "row " << row << " column " << column;
            }
        ASSERT_FALSE(model.alternate) << "an update ends in the usual character set";
    }
};

using TerminalDisplay = Fixture;

TEST_F(TerminalDisplay, EveryCodeShowsAsItsGlyphAndNeverAsAControlCharacter) {
    for (int i = 0; i < screenRows * screenColumns; ++i)
        video.cells[i / screenColumns][i % screenColumns] =
            Cell{static_cast<unsigned char>(i), static_cast<unsigned char>(i * 7)};
    update();
    expectModelShowsVideo();
}

TEST_F(TerminalDisplay, OutsideUtf8EveryCodeIsWrittenInBytesBelow128) {
    useGlyphs(narrowGlyphs());
    for (int i = 0; i < screenRows * screenColumns; ++i)
        video.cells[i / screenColumns][i % screenColumns] =
            Cell{static_cast<unsigned char>(i), static_cast<unsigned char>(i * 7)};
    std::string out = update();
    for (char byte : out) ASSERT_LT(static_cast<unsigned char>(byte), 128u);
    expectModelShowsVideo();
}

TEST_F(TerminalDisplay, RandomChangesLeaveTheTerminalShowingTheBuffer) {
    std::mt19937 random(1996);
    for (int round = 0; round < 6; ++round) {
        mode = std::array{ColorMode::basic, ColorMode::palette, ColorMode::trueColor}[round % 3];
        useGlyphs(round < 3 ? Glyphs{} : narrowGlyphs());
        for (int pass = 0; pass < 200; ++pass) {
            int changes = static_cast<int>(random() % 40);
            for (int k = 0; k < changes; ++k) {
                int row = static_cast<int>(random() % screenRows);
                int column = static_cast<int>(random() % screenColumns);
                int run = static_cast<int>(random() % 6);
                for (int c = column; c < column + run && c < screenColumns; ++c)
                    video.cells[row][c] = Cell{static_cast<unsigned char>(random()),
                                               static_cast<unsigned char>(random() % 4 == 0 ? random() : 0x4F)};
            }
            if (pass % 17 == 0) dac[random() % 64] = DacEntry{static_cast<unsigned char>(random() % 64), 0, 0};
            update();
            expectModelShowsVideo();
        }
    }
}

TEST_F(TerminalDisplay, NothingChangedWritesNothing) {
    update();
    EXPECT_EQ(update(), "");
}

TEST_F(TerminalDisplay, AChangedCellIsWrittenAloneInFewBytes) {
    update();
    at(41, 13) = Cell{'X', 0x07};
    EXPECT_EQ(update(), "\x1b[13;41HX");
    at(42, 13) = Cell{'Y', 0x07};
    EXPECT_EQ(update(), "Y");  // the cursor stands there already
    at(50, 13) = Cell{'Z', 0x07};
    EXPECT_EQ(update(), "\x1b[7CZ");
}

TEST_F(TerminalDisplay, AShortGapInTheSameColoursIsWrittenAgainInsteadOfAMove) {
    update();
    at(10, 2) = Cell{'a', 0x07};
    at(12, 2) = Cell{'b', 0x07};
    EXPECT_EQ(update(), "\x1b[2;10Ha b");
}

TEST_F(TerminalDisplay, ColourChangesSendOnlyWhatDiffers) {
    update();
    at(1, 1) = Cell{'A', 0x4E};  // yellow on red
    at(2, 1) = Cell{'B', 0x4F};  // white on red
    at(3, 1) = Cell{'C', 0xCF};  // blinking
    at(4, 1) = Cell{'D', 0x1F};  // on blue, not blinking
    EXPECT_EQ(update(), "\x1b[1H\x1b[93;41mA\x1b[97mB\x1b[5mC\x1b[44;25mD");
}

TEST_F(TerminalDisplay, TheCursorShowsAsAnUnderlineWhereThePcShowsIt) {
    update();
    video.cursorShape = cursorUnderline;
    video.cursorColumn = 4;
    video.cursorRow = 23;
    EXPECT_EQ(update(), "\x1b[24;5H\x1b[4 q\x1b[?25h");
    EXPECT_TRUE(model.cursorVisible);
    video.cursorShape = cursorHidden;
    EXPECT_EQ(update(), "\x1b[?25l");
    EXPECT_FALSE(model.cursorVisible);
}

TEST_F(TerminalDisplay, AfterInvalidateEverythingIsWrittenAgain) {
    update();
    screen.invalidate();
    std::string out = update();
    EXPECT_EQ(out.rfind("\x1b[0m\x1b[2J", 0), 0u);
    EXPECT_GE(out.size(), static_cast<size_t>(screenRows * screenColumns));
}

TEST_F(TerminalDisplay, ThePaletteIsSetOnceAndThenOnlyWhereTheDacChanged) {
    std::string out;
    screen.updatePalette(dac, out);
    model.apply(out);
    ASSERT_EQ(model.paletteSets.size(), 16u);
    // Text colour 6, brown, is DAC entry 20 and the terminal's colour 3.
    EXPECT_EQ(model.paletteSets[6].first, 3);
    EXPECT_EQ(model.paletteSets[6].second, (Rgb{0xaa, 0x55, 0x00}));
    out.clear();
    screen.updatePalette(dac, out);
    EXPECT_EQ(out, "");
    dac[20] = DacEntry{1, 2, 3};
    screen.updatePalette(dac, out);
    // The save and restore of the cursor that follows makes xterm show the
    // change at once.
    EXPECT_EQ(out, "\x1b]4;3;rgb:04/08/0c\x1b\\\x1b" "7\x1b" "8");
}

TEST_F(TerminalDisplay, TheLinuxConsoleGetsItsOwnPaletteSequenceAndReset) {
    screen.configure(Glyphs{}, PaletteForm::linuxConsole);
    std::string out;
    screen.updatePalette(dac, out);
    EXPECT_EQ(out.rfind("\x1b]P0000000\x1b]P40000aa", 0), 0u) << out;  // black, then blue
    EXPECT_EQ(out.size(), 16 * 10u);
    EXPECT_STREQ(screen.paletteReset(), "\x1b]R");
}

// A fade step leaves alone a blank whose foreground alone changed; the update
// after the fade gives every blank its own foreground again, so that the
// terminal holds exactly what a full repaint would write.
TEST_F(TerminalDisplay, AFadeStepLeavesBlanksAloneWhenOnlyTheirForegroundChanges) {
    mode = ColorMode::trueColor;
    for (int column = 1; column <= 80; ++column) at(column, 5) = Cell{' ', 0x0E};
    at(10, 5) = Cell{'X', 0x0E};
    update();
    dac[62] = DacEntry{40, 40, 0};  // yellow, text colour 14, half faded
    EXPECT_EQ(update(true), "\x1b[5;10H\x1b[38;2;162;162;0mX");
    expectModelShowsVideo(true);
    std::string settled = update();
    EXPECT_GT(settled.size(), 79u);
    expectModelShowsVideo();
}

TEST_F(TerminalDisplay, RandomFadeStepsAndTheUpdateAfterShowTheBuffer) {
    std::mt19937 random(2026);
    mode = ColorMode::trueColor;
    for (int i = 0; i < screenRows * screenColumns; ++i)
        video.cells[i / screenColumns][i % screenColumns] =
            Cell{random() % 3 == 0 ? static_cast<unsigned char>('A' + random() % 26)
                                   : static_cast<unsigned char>(' '),
                 static_cast<unsigned char>(random() % 128)};
    update();
    for (int step = 0; step < 20; ++step) {
        for (int k = 0; k < 6; ++k)
            dac[random() % 64] = DacEntry{static_cast<unsigned char>(random() % 64),
                                          static_cast<unsigned char>(random() % 64), 0};
        update(true);
        expectModelShowsVideo(true);
    }
    update();
    expectModelShowsVideo();
}

struct LeftRowsCase {
    const char* name;
    bool utf8;
    std::string rows;
};

// Every cell carries its own colours, trailing blanks too, so that the rows
// show the same on a light terminal background.
TEST(TerminalScreenRows, RowsLeftBehindPaintEveryCellInItsColours) {
    Video shown{};
    for (auto& line : shown.cells)
        for (Cell& cell : line) cell = Cell{' ', 0x07};
    shown.cells[0][0] = Cell{'^', 0x07};
    shown.cells[0][1] = Cell{'C', 0x07};
    shown.cells[1][2] = Cell{0xCD, 0x2E};
    DacEntry dac[dacEntries];
    for (int i = 0; i < dacEntries; ++i) dac[i] = vgaStartEntry(i);
    std::string grey = "\x1b[0;37;40m", end = "\x1b[0m\r\n";
    const LeftRowsCase cases[] = {
        {"UTF-8", true,
         grey + "^C" + std::string(78, ' ') + end + grey + "  \x1b[0;93;42m\xe2\x95\x90" + grey +
             std::string(77, ' ') + end},
        {"alternate character set", false,
         grey + "^C" + std::string(78, ' ') + end + grey + "  \x1b[0;93;42m\x1b(0q" + grey +
             "\x1b(B" + std::string(77, ' ') + end},
    };
    for (const LeftRowsCase& each : cases) {
        std::string out;
        appendScreenRows(shown, colorLooks(ColorMode::basic, dac), each.utf8 ? Glyphs{} : narrowGlyphs(),
                         2, out);
        EXPECT_EQ(out, each.rows) << each.name;
    }
}

struct GlyphCase {
    unsigned char character;
    bool alternate;
    char byte;
};

// As curses draws them: lines, double ones too, and blocks from the
// alternate set, everything else a stand-in.
TEST(TerminalGlyphs, OutsideUtf8LinesComeFromTheAlternateSetAndTheRestFromAscii) {
    const GlyphCase cases[] = {
        {0xC9, true, 'l'}, {0xCD, true, 'q'}, {0xBA, true, 'x'}, {0xBC, true, 'j'},
        {0xC5, true, 'n'}, {0xDB, false, '#'}, {0xB1, true, 'a'}, {0xFA, true, '~'},
        {0x82, false, 'e'}, {0xFB, false, 'v'}, {0xDC, false, '_'}, {'A', false, 'A'},
        {0x00, false, ' '},
    };
    Glyphs glyphs = narrowGlyphs();
    Glyphs noAlternate = glyphs;
    noAlternate.enterAlternate.clear();
    for (const GlyphCase& each : cases) {
        Glyph glyph = glyphOf(glyphs, each.character);
        EXPECT_EQ(glyph.alternate, each.alternate) << int(each.character);
        EXPECT_EQ(glyph.bytes[0], each.byte) << int(each.character);
        Glyph plain = glyphOf(noAlternate, each.character);
        EXPECT_FALSE(plain.alternate);
        EXPECT_LT(static_cast<unsigned char>(plain.bytes[0]), 128u);
        EXPECT_GE(static_cast<unsigned char>(plain.bytes[0]), 32u);
    }
}
}  // namespace
