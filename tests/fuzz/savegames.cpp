// The savegame slot reader, from any bytes in the six slot files of a game,
// with a slot chosen. Beyond not crashing: the savegame number is the chosen
// slot's digit or stays as it was.
#include "platform/screen.h"
#include "platform/video.h"
#include "screens/savegames.h"
#include "settings/games.h"
#include "settings/settings.h"
#include "settings/state.h"
#include "tests/fuzz/scratch.h"
#include "tests/fuzz/subscreen.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zolt;

namespace {
void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

// In the order the seeds pick them by their first byte.
constexpr Game games[] = {Game::doom, Game::doom2, Game::heretic, Game::hexen};

// A slot's file as the host names it: folders with '/'.
std::string slotFile(const GameRow& game, int slot) {
    std::string name = std::string(game.saveName) + char('0' + slot) + game.saveExtension;
    for (char& c : name)
        if (c == '\\') c = '/';
    return name;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enterScratchDirectory();
    startSubScreenMachine();
    std::system("mkdir -p HEXNDATA");
    return 0;
}

// The first byte picks the game and the slot clicked; the next six the
// lengths of the six files, 0 for a missing one; the rest their bytes.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    if (size < 7) return 0;
    const GameRow& game = gameRow(games[data[0] % 4]);
    int clicked = (data[0] / 4) % 6;
    chooseGame(game);
    size_t at = 7;
    for (int slot = 0; slot < 6; ++slot) {
        std::string name = slotFile(game, slot);
        std::remove(name.c_str());
        if (data[1 + slot] == 0) continue;
        size_t length = std::min<size_t>(data[1 + slot] - 1, size - at);
        writeScratchFile(name.c_str(), data + at, length);
        at += length;
    }
    clearSettings();
    settings.savegameNumber = "9";

    // A click on a slot, then on the button that leaves.
    runSubScreen(openSavegameScreen, {{30, 10 + clicked}, {40, 21}});
    check(settings.savegameNumber == "9" ||
              (settings.savegameNumber.length() == 1 && settings.savegameNumber[0] == '0' + clicked),
          "the savegame number is the clicked slot's or stays");
    return 0;
}
