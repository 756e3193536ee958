#pragma once
#include "platform/text.h"
#include "settings/settings.h"

namespace zolt {

// The switches of the two misc pages, one row each: the drawing of both
// pages, their default rules, the response file's switch lines and the
// clicks all read this one table.

// What a switch holds while it is on: its parameter, checkMark or "YES";
// while it is off: nothing, a blank or "NO".
enum class SwitchKind : unsigned char { parameter, check, yesNo };

// What the partner's state does to switching this one on.
enum class PartnerRule : unsigned char {
    none,
    notWhilePartnerOn,
    onlyWhilePartnerOn,  // and it goes off when the partner goes off
};

// How the value beside a box belongs to it.
enum class ValueLink : unsigned char {
    separate,  // each is clicked on its own
    linked,    // a box whose value is missing does not stay on; entering a value switches it on
};

// In the order of the response file's lines.
enum class Option : unsigned char {
    noMonsters,
    respawn,
    loadGame,
    turbo,
    timer,
    fast,
    noMusic,
    noSfx,
    noMouse,
    noJoystick,
    record,
    play,
    maxDemo,
    vfx,
    parameters,
    pwads,
};

// How long the main loop waits after a click.
struct Pause {
    bool clickDelay;          // first clickDelay ms
    unsigned short then;      // then this many ms more
};

// Where a click on the option is taken.
enum class ClickRegions : unsigned char {
    own,     // the box with its label, and the value: each a click region of its own
    shared,  // parts of a region that the hit map lists, with what else it holds
};

struct MiscOption {
    Option option;
    unsigned char page;
    unsigned char column, row;  // the box; the label starts three columns right of it
    // Keeps its trailing blanks: they erase the other page's label and value.
    const char* label;
    SwitchKind kind;
    TextBase* setting;
    // A parameter switch's parameter; for any switch the response line
    // written while it is on, before its value. nullptr: no line.
    const char* parameter;
    PartnerRule partnerRule;
    Option partner;
    TextBase* value;  // nullptr: none
    ValueLink link;
    // The value counts as missing while it is "0", and an empty one becomes
    // "0"; otherwise it is missing while empty.
    bool zeroIsMissing;
    ClickRegions regions = ClickRegions::own;
    // Own regions: the pointer is hidden around the click, and the loop
    // waits this long after it.
    bool hideOnClick = true;
    Pause clickPause = {false, 300};
    // The box's click region ends where its label ends; a box whose label
    // takes no click ends it here instead.
    unsigned char boxLastColumn = 0;
    // The cells the value owns on the screen, from the blank after the label;
    // its click region takes the blank before it too, and ends here where
    // that is not the value's last cell.
    unsigned char valueCells = 0;
    unsigned char valueLastColumn = 0;
};

namespace miscrows {
constexpr MiscOption parameterSwitch(Option option, int page, int column, int row,
                                     const char* label, TextBase& setting,
                                     const char* parameter) {
    return MiscOption{option,    static_cast<unsigned char>(page),
                      static_cast<unsigned char>(column), static_cast<unsigned char>(row),
                      label,     SwitchKind::parameter,
                      &setting,  parameter,
                      PartnerRule::none, option,
                      nullptr,   ValueLink::separate,
                      false};
}

constexpr MiscOption checkFlag(Option option, int page, int column, int row, const char* label,
                               TextBase& flag, const char* line) {
    MiscOption result = parameterSwitch(option, page, column, row, label, flag, line);
    result.kind = SwitchKind::check;
    return result;
}

constexpr MiscOption yesNoSwitch(Option option, int page, int column, int row, const char* label,
                                 TextBase& setting) {
    MiscOption result = parameterSwitch(option, page, column, row, label, setting, nullptr);
    result.kind = SwitchKind::yesNo;
    return result;
}

constexpr MiscOption withPartner(MiscOption base, PartnerRule rule, Option partner) {
    base.partnerRule = rule;
    base.partner = partner;
    return base;
}

constexpr MiscOption withValue(MiscOption base, TextBase& value, int cells, ValueLink link,
                               bool zeroIsMissing) {
    base.value = &value;
    base.valueCells = static_cast<unsigned char>(cells);
    base.link = link;
    base.zeroIsMissing = zeroIsMissing;
    return base;
}

constexpr MiscOption waiting(MiscOption base, unsigned short milliseconds) {
    base.clickPause = {false, milliseconds};
    return base;
}

constexpr MiscOption inSharedRegion(MiscOption base) {
    base.regions = ClickRegions::shared;
    return base;
}

constexpr MiscOption boxEndingAt(MiscOption base, int lastColumn) {
    base.boxLastColumn = static_cast<unsigned char>(lastColumn);
    return base;
}

constexpr MiscOption valueEndingAt(MiscOption base, int lastColumn) {
    base.valueLastColumn = static_cast<unsigned char>(lastColumn);
    return base;
}

constexpr PartnerRule notWhileOn = PartnerRule::notWhilePartnerOn;
constexpr ValueLink linked = ValueLink::linked;
constexpr bool zero = true;
constexpr bool empty = false;
}  // namespace miscrows

namespace miscrows {
// In the order of Option. Each row is the whole option: its brackets, label
// and box on its page, its click regions and its value's cell come from it.
inline constexpr MiscOption rows[] = {
    waiting(withPartner(parameterSwitch(Option::noMonsters, 1, 43, 14, "No Monsters      ",
                                        settings.noMonsters, "-NOMONSTERS"),
                        notWhileOn, Option::respawn),
            500),
    waiting(withPartner(parameterSwitch(Option::respawn, 1, 66, 14, "Respawn    ",
                                        settings.respawn, "-RESPAWN"),
                        notWhileOn, Option::noMonsters),
            500),
    // The slot digit's click reaches one cell beyond it.
    valueEndingAt(inSharedRegion(withValue(parameterSwitch(Option::loadGame, 1, 43, 15,
                                                           "Load Savegame:   ", settings.loadGame,
                                                           "-LOADGAME"),
                                           settings.savegameNumber, 1, ValueLink::separate, zero)),
                  62),
    inSharedRegion(withValue(parameterSwitch(Option::turbo, 1, 66, 15, "Turbo:     ",
                                             settings.turbo, "-TURBO"),
                             settings.turboValue, 3, linked, zero)),
    waiting(withValue(parameterSwitch(Option::timer, 1, 43, 16, "Timer:           ",
                                      settings.timer, "-TIMER"),
                      settings.timerValue, 2, linked, zero),
            500),
    waiting(parameterSwitch(Option::fast, 1, 66, 16, "Fast       ", settings.fast, "-FAST"), 500),
    parameterSwitch(Option::noMusic, 1, 43, 18, "No music         ", settings.noMusic, "-NOMUSIC"),
    parameterSwitch(Option::noSfx, 1, 43, 17, "No Sfx           ", settings.noSfx, "-NOSFX"),
    parameterSwitch(Option::noMouse, 2, 66, 16, "No Mouse  ", settings.noMouse, "-NOMOUSE"),
    parameterSwitch(Option::noJoystick, 2, 43, 17, "No Joystick      ", settings.noJoy, "-NOJOY"),
    withValue(withPartner(checkFlag(Option::record, 2, 43, 15, "Record:          ",
                                    settings.recordFlag, "-RECORD"),
                          notWhileOn, Option::play),
              settings.recordName, 8, linked, empty),
    withValue(withPartner(checkFlag(Option::play, 2, 43, 16, "Play:            ",
                                    settings.playFlag, "-PLAYDEMO"),
                          notWhileOn, Option::record),
              settings.playName, 8, linked, empty),
    // "Max:" takes no click: the box alone does.
    boxEndingAt(withValue(withPartner(checkFlag(Option::maxDemo, 2, 66, 15, "Max:      ",
                                                settings.maxDemoFlag, "-MAXDEMO"),
                                      PartnerRule::onlyWhilePartnerOn, Option::record),
                          settings.maxDemoSize, 6, linked, empty),
                68),
    inSharedRegion(withValue(checkFlag(Option::vfx, 2, 43, 18, "VFX-1:           ",
                                       settings.vfxFlag, nullptr),
                             settings.vfxParams, 10, linked, empty)),
    // The box's click reaches one cell beyond the label.
    boxEndingAt(inSharedRegion(yesNoSwitch(Option::parameters, 2, 43, 14, "Load Parameters  ",
                                           settings.paramsEnabled)),
                61),
    inSharedRegion(yesNoSwitch(Option::pwads, 2, 66, 14, "Load PWADs", settings.pwadsEnabled)),
};
}  // namespace miscrows

inline constexpr auto& miscOptions = miscrows::rows;

constexpr int miscOptionCount = sizeof miscOptions / sizeof miscOptions[0];

constexpr const MiscOption& miscOption(Option option) {
    return miscOptions[static_cast<int>(option)];
}

constexpr int labelLength(const MiscOption& option) {
    int length = 0;
    while (option.label[length] != '\0') ++length;
    while (length > 0 && option.label[length - 1] == ' ') --length;
    return length;
}

// The label starts three columns right of the box.
constexpr int labelColumn(const MiscOption& option) { return option.column + 3; }
// The value follows the label after one blank.
constexpr int valueColumn(const MiscOption& option) {
    return labelColumn(option) + labelLength(option) + 1;
}
constexpr int boxFirstColumn(const MiscOption& option) { return option.column - 1; }
constexpr int valueFirstColumn(const MiscOption& option) { return valueColumn(option) - 1; }
constexpr int valueLastColumn(const MiscOption& option) {
    return option.valueLastColumn != 0 ? option.valueLastColumn
                                       : valueColumn(option) + option.valueCells - 1;
}
constexpr int boxLastColumn(const MiscOption& option) {
    return option.boxLastColumn != 0 ? option.boxLastColumn
                                     : labelColumn(option) + labelLength(option) - 1;
}
bool optionIsOn(const MiscOption& option);
bool valueMissing(const MiscOption& option);

}  // namespace zolt
