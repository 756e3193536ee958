#pragma once
#include "platform/text.h"

namespace zolt {

// The three switches of the option panel, each one cell at its box: checkMark
// for on, a blank for off. They draw in the colours in effect (valueColor on
// red) and leave the pointer to their caller. A setting holding a value a
// switch does not know is left alone, and nothing is drawn.

// A parameter switch holds its parameter or nothing. With a partner, it
// cannot be switched on while the partner holds its own parameter.
void toggleParam(int column, int row, TextBase& setting, const char* parameter,
                 const TextBase* partner = nullptr, const char* partnerParameter = nullptr);

// A check flag holds checkMark or a blank. `except` switches on only while
// the partner is not checkMark, `requiresPartner` only while it is.
enum class CheckRule : unsigned char { plain, except, requiresPartner };
void toggleCheck(int column, int row, TextBase& flag, CheckRule rule = CheckRule::plain,
                 const TextBase* partner = nullptr);

// An enable switch holds "YES" or "NO".
void toggleYesNo(int column, int row, TextBase& setting);

// One switch of the panel as data, for the tables of the option editors.
enum class ToggleKind : unsigned char { parameter, check, yesNo };

struct Toggle {
    ToggleKind kind;
    int column, row;
    TextBase* setting;
    const char* parameter;           // parameter switches
    const TextBase* partner;         // nullptr: none
    const char* partnerParameter;    // parameter switches with a partner
    CheckRule rule;                  // check flags
};

void flipToggle(const Toggle& toggle);
bool toggleIsOn(const Toggle& toggle);

constexpr Toggle parameterToggle(int column, int row, TextBase& setting, const char* parameter,
                                 const TextBase* partner = nullptr,
                                 const char* partnerParameter = nullptr) {
    return Toggle{ToggleKind::parameter, column, row, &setting, parameter, partner,
                  partnerParameter, CheckRule::plain};
}

constexpr Toggle checkToggle(int column, int row, TextBase& flag,
                             CheckRule rule = CheckRule::plain,
                             const TextBase* partner = nullptr) {
    return Toggle{ToggleKind::check, column, row, &flag, nullptr, partner, nullptr, rule};
}

constexpr Toggle yesNoToggle(int column, int row, TextBase& setting) {
    return Toggle{ToggleKind::yesNo, column, row, &setting, nullptr, nullptr, nullptr,
                  CheckRule::plain};
}

}  // namespace zolt
