#include "settings/miscoptions.h"
#include "settings/settings.h"
#include "settings/values.h"

namespace zolt {

namespace {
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

constexpr MiscOption withValue(MiscOption base, TextBase& value, ValueLink link,
                               bool zeroIsMissing) {
    base.value = &value;
    base.link = link;
    base.zeroIsMissing = zeroIsMissing;
    return base;
}

constexpr PartnerRule notWhileOn = PartnerRule::notWhilePartnerOn;
constexpr ValueLink linked = ValueLink::linked;
constexpr bool zero = true;
constexpr bool empty = false;
}  // namespace

constexpr MiscOption miscOptions[] = {
    withPartner(parameterSwitch(Option::noMonsters, 1, 43, 14, "No Monsters      ",
                                settings.noMonsters, "-NOMONSTERS"),
                notWhileOn, Option::respawn),
    withPartner(parameterSwitch(Option::respawn, 1, 66, 14, "Respawn    ", settings.respawn,
                                "-RESPAWN"),
                notWhileOn, Option::noMonsters),
    withValue(parameterSwitch(Option::loadGame, 1, 43, 15, "Load Savegame:   ", settings.loadGame,
                              "-LOADGAME"),
              settings.savegameNumber, ValueLink::separate, zero),
    withValue(parameterSwitch(Option::turbo, 1, 66, 15, "Turbo:     ", settings.turbo, "-TURBO"),
              settings.turboValue, linked, zero),
    withValue(parameterSwitch(Option::timer, 1, 43, 16, "Timer:           ", settings.timer,
                              "-TIMER"),
              settings.timerValue, linked, zero),
    parameterSwitch(Option::fast, 1, 66, 16, "Fast       ", settings.fast, "-FAST"),
    parameterSwitch(Option::noMusic, 1, 43, 18, "No music         ", settings.noMusic, "-NOMUSIC"),
    parameterSwitch(Option::noSfx, 1, 43, 17, "No Sfx           ", settings.noSfx, "-NOSFX"),
    parameterSwitch(Option::noMouse, 2, 66, 16, "No Mouse  ", settings.noMouse, "-NOMOUSE"),
    parameterSwitch(Option::noJoystick, 2, 43, 17, "No Joystick      ", settings.noJoy, "-NOJOY"),
    withValue(withPartner(checkFlag(Option::record, 2, 43, 15, "Record:          ",
                                    settings.recordFlag, "-RECORD"),
                          notWhileOn, Option::play),
              settings.recordName, linked, empty),
    withValue(withPartner(checkFlag(Option::play, 2, 43, 16, "Play:            ",
                                    settings.playFlag, "-PLAYDEMO"),
                          notWhileOn, Option::record),
              settings.playName, linked, empty),
    withValue(withPartner(checkFlag(Option::maxDemo, 2, 66, 15, "Max:      ",
                                    settings.maxDemoFlag, "-MAXDEMO"),
                          PartnerRule::onlyWhilePartnerOn, Option::record),
              settings.maxDemoSize, linked, empty),
    withValue(checkFlag(Option::vfx, 2, 43, 18, "VFX-1:           ", settings.vfxFlag, nullptr),
              settings.vfxParams, linked, empty),
    yesNoSwitch(Option::parameters, 2, 43, 14, "Load Parameters  ", settings.paramsEnabled),
    yesNoSwitch(Option::pwads, 2, 66, 14, "Load PWADs", settings.pwadsEnabled),
};

constexpr int miscOptionCount = sizeof miscOptions / sizeof miscOptions[0];

namespace {
constexpr bool inOptionOrder() {
    for (int i = 0; i < miscOptionCount; ++i)
        if (static_cast<int>(miscOptions[i].option) != i) return false;
    return true;
}
static_assert(inOptionOrder(), "each row stands at the place of its Option");
}  // namespace

const MiscOption& miscOption(Option option) { return miscOptions[static_cast<int>(option)]; }

bool optionIsOn(const MiscOption& option) {
    switch (option.kind) {
    case SwitchKind::parameter: return *option.setting == option.parameter;
    case SwitchKind::check: return isChecked(*option.setting);
    case SwitchKind::yesNo: return holds(*option.setting, Enabled::yes);
    }
    return false;
}

bool valueMissing(const MiscOption& option) {
    const TextBase& value = *option.value;
    return option.zeroIsMissing ? value == "0" : value.isEmpty();
}

}  // namespace zolt
