/*
 * Flips on/off options by comparing the stored text, replacing it and redrawing the one cell of
 * the box. flipToggle picks the function for a Toggle record's kind, and toggleIsOn reads the
 * state back from the same setting. A refused flip changes neither setting nor screen and reports
 * nothing, so a caller has to ask toggleIsOn for the outcome.
 */
#include "editors/toggle.h"
#include "platform/screen.h"
#include "settings/settings.h"

namespace zolt {

namespace {
void mark(int column, int row, bool on) {
    gotoXY(column, row);
    writeChar(on ? checkMark : ' ');
}

bool checkAllowed(CheckRule rule, const TextBase* partner) {
    // A missing partner counts as not checked: `except` then allows the switch, `requiresPartner`
    // refuses it.
    bool partnerOn = partner != nullptr && isChecked(*partner);
    switch (rule) {
    case CheckRule::plain: return true;
    case CheckRule::except: return !partnerOn;
    case CheckRule::requiresPartner: return partnerOn;
    }
    return false;
}
}  // namespace

void toggleParam(int column, int row, TextBase& setting, const char* parameter,
                 const TextBase* partner, const char* partnerParameter) {
    if (setting == parameter) {
        setting.clear();
        mark(column, row, false);
    } else if (setting.isEmpty()) {
        // The partner is asked only on the way on; switching off is never refused.
        if (partner != nullptr && *partner == partnerParameter) return;
        setting.assign(parameter);
        mark(column, row, true);
    }
}

void toggleCheck(int column, int row, TextBase& flag, CheckRule rule, const TextBase* partner) {
    if (isChecked(flag)) {
        flag.assign(" ");
        mark(column, row, false);
    } else if (flag == " " && checkAllowed(rule, partner)) {
        // checkMark is a single character, so it is appended to a cleared flag.
        flag.assign("");
        flag.append(checkMark);
        mark(column, row, true);
    }
}

void toggleYesNo(int column, int row, TextBase& setting) {
    if (setting == "YES") {
        setting.assign("NO");
        mark(column, row, false);
    } else if (setting == "NO") {
        setting.assign("YES");
        mark(column, row, true);
    }
}

void flipToggle(const Toggle& toggle) {
    switch (toggle.kind) {
    case ToggleKind::parameter:
        toggleParam(toggle.column, toggle.row, *toggle.setting, toggle.parameter, toggle.partner,
                    toggle.partnerParameter);
        break;
    case ToggleKind::check:
        toggleCheck(toggle.column, toggle.row, *toggle.setting, toggle.rule, toggle.partner);
        break;
    case ToggleKind::yesNo:
        toggleYesNo(toggle.column, toggle.row, *toggle.setting);
        break;
    }
}

// Uses the same comparisons as the flips; a value the switch does not know counts as off.
bool toggleIsOn(const Toggle& toggle) {
    switch (toggle.kind) {
    case ToggleKind::parameter: return *toggle.setting == toggle.parameter;
    case ToggleKind::check: return isChecked(*toggle.setting);
    case ToggleKind::yesNo: return *toggle.setting == "YES";
    }
    return false;
}

}  // namespace zolt
