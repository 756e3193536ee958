#include "editors/miscswitch.h"
#include "editors/editfield.h"
#include "editors/levelinfo.h"
#include "platform/screen.h"
#include "settings/settings.h"
#include "settings/values.h"

namespace zolt {

namespace {
void mark(const MiscOption& option, bool on) {
    gotoXY(option.column, option.row);
    writeChar(on ? checkMark : ' ');
}

bool partnerAllows(const MiscOption& option) {
    if (option.partnerRule == PartnerRule::none) return true;
    bool partnerOn = optionIsOn(miscOption(option.partner));
    return option.partnerRule == PartnerRule::notWhilePartnerOn ? !partnerOn : partnerOn;
}

// The texts a switch holds off and on.
struct States {
    const char* off;
    const char* on;
};

States statesOf(const MiscOption& option) {
    switch (option.kind) {
    case SwitchKind::parameter: return {"", option.parameter};
    case SwitchKind::check: return {" ", checkMarkText};
    case SwitchKind::yesNo: return {stored(Enabled::no), stored(Enabled::yes)};
    }
    return {"", ""};
}

// An enable switch has no partner and may always go on.
void flip(const MiscOption& option) {
    States states = statesOf(option);
    TextBase& setting = *option.setting;
    if (setting == states.on) {
        setting.assign(states.off);
        mark(option, false);
    } else if (setting == states.off && partnerAllows(option)) {
        setting.assign(states.on);
        mark(option, true);
    }
}

// A switch that needs its partner goes off with it; its value keeps its text.
void followPartner(const MiscOption& partner) {
    if (optionIsOn(partner)) return;
    for (int i = 0; i < miscOptionCount; ++i) {
        const MiscOption& option = miscOptions[i];
        if (option.partnerRule == PartnerRule::onlyWhilePartnerOn &&
            option.partner == partner.option && optionIsOn(option))
            flip(option);
    }
}

void enterValue(const MiscOption& option) { editField(fieldOf(*option.value)); }

// A value that counts as missing while "0" is entered whatever the box now
// shows; an empty one only when the box went on.
bool entryWanted(const MiscOption& option) {
    if (!valueMissing(option)) return false;
    return option.zeroIsMissing || optionIsOn(option);
}

void linkedBoxClick(const MiscOption& option) {
    flip(option);
    if (entryWanted(option)) {
        enterValue(option);
        if (entryWanted(option)) flip(option);
    }
    followPartner(option);
}

void linkedValueClick(const MiscOption& option) {
    enterValue(option);
    if (optionIsOn(option) == valueMissing(option)) flip(option);
    followPartner(option);
}
}  // namespace

void clickOptionBox(Option which) {
    const MiscOption& option = miscOption(which);
    if (option.link == ValueLink::linked)
        linkedBoxClick(option);
    else
        flip(option);
    // The PWADs, played or not, may name the levels otherwise.
    if (which == Option::pwads) showLevelInfo();
}

void clickOptionValue(Option which) {
    const MiscOption& option = miscOption(which);
    if (option.link == ValueLink::linked)
        linkedValueClick(option);
    else
        enterValue(option);
}

}  // namespace zolt
