/*
 * Repairs settings in place, replacing values outside their domain by defaults. The helpers at the
 * top each handle one kind of domain: a list of texts, a digit range, a fixed parameter or a check
 * flag. The functions below apply them to the fields that matter for the current game, network
 * device or misc page and leave the others as stored. applyNetworkRules relies on a valid
 * networkDevice, which applyValueRules establishes.
 */
#include "settings/defaults.h"
#include "settings/games.h"
#include "settings/miscoptions.h"
#include "settings/settings.h"

namespace zolt {

namespace {
// The list must end in nullptr, which is the only thing that stops the loop.
bool isOneOf(const TextBase& value, const char* const* choices) {
    for (; *choices != nullptr; ++choices)
        if (value == *choices) return true;
    return false;
}

void keepOneOf(TextBase& value, const char* const* choices, const char* fallback) {
    if (!isOneOf(value, choices)) value.assign(fallback);
}

// A one-digit text from '1' to `highest`.
bool isDigitUpTo(const TextBase& value, char highest) {
    return value.length() == 1 && value[0] >= '1' && value[0] <= highest;
}

void keepDigitUpTo(TextBase& value, char highest, const char* fallback) {
    if (!isDigitUpTo(value, highest)) value.assign(fallback);
}

void keepParameter(TextBase& value, const char* parameter) {
    if (!(value == parameter)) value.clear();
}

// An unchecked flag becomes one blank, not an empty text.
void keepCheckFlag(TextBase& flag) {
    if (!isChecked(flag)) flag.assign(" ");
}

void zeroWhenEmpty(TextBase& value) {
    if (value.isEmpty()) value.assign("0");
}

constexpr const char* devices[] = {"Serial", "Modem", "IPX Network", nullptr};
constexpr const char* hexenClasses[] = {"-CLASS 0", "-CLASS 1", "-CLASS 2", "-RANDCLASS", nullptr};
constexpr const char* gameTypes[] = {"-COOPERATIVE", "-DEATHMATCH", "-DEATHMATCH -ALTDEATH",
                                     nullptr};
constexpr const char* dialMethods[] = {"T", "P", nullptr};
constexpr const char* connectMethods[] = {"DIAL", "ANSWER", "", nullptr};
constexpr const char* yesNo[] = {"YES", "NO", nullptr};

void applySwitchRule(const MiscOption& option) {
    switch (option.kind) {
    case SwitchKind::parameter: keepParameter(*option.setting, option.parameter); break;
    case SwitchKind::check: keepCheckFlag(*option.setting); break;
    case SwitchKind::yesNo: keepOneOf(*option.setting, yesNo, "NO"); break;
    }
}

bool isEpisode(const TextBase& value, int episode) {
    return value.length() == 1 && value[0] == '0' + episode;
}

void applyEpisodeRules(const GameRow& game) {
    // No episodes means a game that picks a map; its stored episode and mission stay untouched.
    if (game.episodes == 0) return;
    keepDigitUpTo(settings.episode, static_cast<char>('0' + game.episodes), "1");
    keepDigitUpTo(settings.mission, '9', "1");
    // Tested after the episode is repaired, so it sees the final value. In Heretic, episode 6 with
    // mission 4 becomes mission 1.
    if (game.oneMissionEpisode != 0 && isEpisode(settings.episode, game.oneMissionEpisode))
        settings.mission.assign("1");
}

void applyMapRules(const GameRow& game) {
    if (game.mapCount == 0) return;
    if (settings.mapNumber.isEmpty()) settings.mapNumber.assign("1");
    long map = 0;
    // Too high a map is cut to the last one, not reset to 1: 40 becomes 32 in Doom 2 and 31 in
    // Hexen.
    if (settings.mapNumber.toNumber(map) && map > game.mapCount) {
        settings.mapNumber.clear();
        settings.mapNumber.appendNumber(game.mapCount);
    }
}
}  // namespace

void applyFrameRules() {
    if (settings.miscPage != 1 && settings.miscPage != 2) settings.miscPage = 1;
}

void applyValueRules(const GameRow& game) {
    keepOneOf(settings.networkDevice, devices, "Modem");
    applyEpisodeRules(game);
    keepDigitUpTo(settings.skill, '5', "3");
    applyMapRules(game);
    if (game.classes) keepOneOf(settings.hexenClass, hexenClasses, "-CLASS 0");
    // Needs its own step because gameTypes contains plain "-DEATHMATCH", which keepOneOf would
    // therefore accept.
    if (game.gameTypes == GameTypes::altDeathRepaired && settings.gameType == "-DEATHMATCH")
        settings.gameType.assign("-DEATHMATCH -ALTDEATH");
    keepOneOf(settings.gameType, gameTypes, "-COOPERATIVE");
}

void applyNetworkRules() {
    bool modem = settings.networkDevice == "Modem";
    if (modem) {
        keepOneOf(settings.dialMethod, dialMethods, "T");
        keepOneOf(settings.modemConnect, connectMethods, "ANSWER");
    }
    // Serial and modem share the COM port setting.
    if (modem || settings.networkDevice == "Serial") keepDigitUpTo(settings.comPort, '4', "1");
    if (settings.networkDevice == "IPX Network") zeroWhenEmpty(settings.ipxPort);
}

// Pre: page is 1 or 2.
void applyPageRules(int page) {
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.page != page) continue;
        applySwitchRule(option);
        // Only options marked zeroIsMissing get "0" for an empty value.
        if (option.value != nullptr && option.zeroIsMissing) zeroWhenEmpty(*option.value);
    }
}

}  // namespace zolt
