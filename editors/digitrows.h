#pragma once
#include "editors/networkpanel.h"
#include "platform/text.h"
#include "settings/games.h"
#include "settings/settings.h"

namespace zolt {

// The rows of digits of which one is chosen: episode, mission, skill and COM
// port. Digit d stands at column + 1 + 3(d - firstDigit); chosen, it stands
// out as a black block of three cells from column + 3(d - firstDigit). A click
// from `column` to lastColumn picks the digit under it, the last digit
// reaching to lastColumn. The main screen draws the rows from the same
// constants that the clicks test.
struct DigitRow {
    unsigned char column, lastColumn, row;
    char firstDigit;
    unsigned char digits;
    TextBase* setting;
    // A click rewrites every row of its choice from this column, which
    // removes the old mark.
    unsigned char rewriteFrom;
};

// The rows that choose one setting together: the missions span two rows.
struct DigitChoice {
    const DigitRow* rows;
    unsigned char count;
};

constexpr DigitRow missionRows[] = {{28, 39, 10, '1', 4, &settings.mission, 25},
                                    {25, 39, 11, '5', 5, &settings.mission, 25}};
constexpr DigitRow skillRow = {25, 39, 13, '1', 5, &settings.skill, 25};
constexpr DigitRow comPortRow = {
    networkField::comPort.valueColumn, networkField::comPort.clickLast, networkField::comPort.row,
    '1', 4, &settings.comPort, networkField::comPort.valueColumn};
static_assert(networkField::comPort.valueWidth == 3 * comPortRow.digits);

constexpr DigitChoice missions = {missionRows, 2};
constexpr DigitChoice skills = {&skillRow, 1};
constexpr DigitChoice comPorts = {&comPortRow, 1};

// The episode row of a game that picks an episode.
constexpr DigitRow episodeRow(const GameRow& game) {
    return {static_cast<unsigned char>(game.episodeColumn - 1), 39, 8, '1', game.episodes,
            &settings.episode, static_cast<unsigned char>(game.episodeColumn - 1)};
}

// The digits alone, in valueColor on the background in effect.
void drawDigits(const DigitRow& row);
// The mark of the setting's digit on the row of the choice that holds it;
// none when no row does. Leaves the background red.
void markChosenDigit(const DigitChoice& choice);
// The choice's rows rewritten, the setting's digit marked. Pre: the colours
// are valueColor on red; they are so again afterwards.
void showDigitChoice(const DigitChoice& choice);
// The digit at `column` of rows[clicked], chosen as a click chooses it: the
// setting takes it and the choice is shown again, then `redrawDependents`
// runs when given. A column beside the digits does nothing.
void chooseDigitAt(const DigitChoice& choice, int clicked, int column,
                   void (*redrawDependents)() = nullptr);

}  // namespace zolt
