#include "settings/defaults.h"
#include "settings/settings.h"

namespace zolt {

namespace {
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

void applyEpisodeRules(const TextBase& gameExe) {
    bool heretic = gameExe == "HERETIC.EXE";
    if (!heretic && !(gameExe == "DOOM.EXE")) return;
    keepDigitUpTo(settings.episode, heretic ? '6' : '4', "1");
    keepDigitUpTo(settings.mission, '9', "1");
    if (heretic && settings.episode == "6") settings.mission.assign("1");
}

void applyMapRules(const TextBase& gameExe, int maxMap) {
    if (!(gameExe == "DOOM2.EXE") && !(gameExe == "HEXEN.EXE")) return;
    if (settings.mapNumber.isEmpty()) settings.mapNumber.assign("1");
    long map = 0;
    if (settings.mapNumber.toNumber(map) && map > maxMap) {
        settings.mapNumber.clear();
        settings.mapNumber.appendNumber(maxMap);
    }
}
}  // namespace

void applyFrameRules() {
    if (settings.miscPage != 1 && settings.miscPage != 2) settings.miscPage = 1;
}

void applyValueRules(const TextBase& gameExe, int maxMap) {
    keepOneOf(settings.networkDevice, devices, "Modem");
    applyEpisodeRules(gameExe);
    keepDigitUpTo(settings.skill, '5', "3");
    applyMapRules(gameExe, maxMap);
    if (gameExe == "HEXEN.EXE") keepOneOf(settings.hexenClass, hexenClasses, "-CLASS 0");
    if (gameExe == "HERETIC.EXE" && settings.gameType == "-DEATHMATCH")
        settings.gameType.assign("-DEATHMATCH -ALTDEATH");
    keepOneOf(settings.gameType, gameTypes, "-COOPERATIVE");
}

void applyNetworkRules() {
    bool modem = settings.networkDevice == "Modem";
    if (modem) {
        keepOneOf(settings.dialMethod, dialMethods, "T");
        keepOneOf(settings.modemConnect, connectMethods, "ANSWER");
    }
    if (modem || settings.networkDevice == "Serial") keepDigitUpTo(settings.comPort, '4', "1");
    if (settings.networkDevice == "IPX Network") zeroWhenEmpty(settings.ipxPort);
}

void applyPage1Rules() {
    zeroWhenEmpty(settings.savegameNumber);
    zeroWhenEmpty(settings.turboValue);
    zeroWhenEmpty(settings.timerValue);
    keepParameter(settings.noMonsters, "-NOMONSTERS");
    keepParameter(settings.respawn, "-RESPAWN");
    keepParameter(settings.turbo, "-TURBO");
    keepParameter(settings.timer, "-TIMER");
    keepParameter(settings.fast, "-FAST");
    keepParameter(settings.noSfx, "-NOSFX");
    keepParameter(settings.noMusic, "-NOMUSIC");
    keepParameter(settings.loadGame, "-LOADGAME");
}

void applyPage2Rules() {
    keepCheckFlag(settings.vfxFlag);
    keepCheckFlag(settings.recordFlag);
    keepCheckFlag(settings.playFlag);
    keepCheckFlag(settings.maxDemoFlag);
    keepOneOf(settings.paramsEnabled, yesNo, "NO");
    keepOneOf(settings.pwadsEnabled, yesNo, "NO");
    keepParameter(settings.noMouse, "-NOMOUSE");
    keepParameter(settings.noJoy, "-NOJOY");
}

}  // namespace zolt
