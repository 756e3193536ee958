#pragma once
#include "platform/text.h"

namespace zolt {

// The sets of values a setting that steps or is switched holds: one
// compile-time table per set, each value's stored text (ZOLT.CFG, the
// response file) and the text the screen shows for it, the texts of one set
// of one length so that each covers the one before it. A named constant is
// its value's place in the table: code compares and stores by name, and no
// stored text is spelled anywhere else.

struct NamedValue {
    const char* stored;
    const char* shown;
    // What a step to it shows, where that differs from what a drawing shows.
    const char* stepShown = nullptr;
};

enum class NetworkDevice : unsigned char { serial, modem, ipx };
enum class GameType : unsigned char { cooperative, deathmatch, altDeath };
enum class HexenClass : unsigned char { fighter, cleric, mage, random };
// The empty value stands for a line that is already connected.
enum class ConnectMethod : unsigned char { answer, dial, connected };
enum class DialMethod : unsigned char { tone, pulse };
// The enable switches of misc page 2.
enum class Enabled : unsigned char { yes, no };

template <typename Name>
struct ValueSet;

template <>
struct ValueSet<NetworkDevice> {
    static constexpr NamedValue values[] = {
        {"Serial", "Serial Cable"}, {"Modem", "       Modem"}, {"IPX Network", " IPX Network"}};
    static constexpr NetworkDevice fallback = NetworkDevice::modem;
};

template <>
struct ValueSet<GameType> {
    static constexpr NamedValue values[] = {{"-COOPERATIVE", "   Cooperative"},
                                            {"-DEATHMATCH", "    Deathmatch", "    DeathMatch"},
                                            {"-DEATHMATCH -ALTDEATH", "DeathMatch 2.0"}};
    static constexpr GameType fallback = GameType::cooperative;
};

template <>
struct ValueSet<HexenClass> {
    // Fighter ("-CLASS 0"), Cleric ("-CLASS 1"), Mage ("-CLASS 2"): the
    // order of the skill name tables.
    static constexpr NamedValue values[] = {{"-CLASS 0", "Fighter"},
                                            {"-CLASS 1", " Cleric"},
                                            {"-CLASS 2", "   Mage"},
                                            {"-RANDCLASS", " Random"}};
    static constexpr HexenClass fallback = HexenClass::fighter;
};

template <>
struct ValueSet<ConnectMethod> {
    static constexpr NamedValue values[] = {
        {"ANSWER", "    Wait for call"}, {"DIAL", "             Call"}, {"", "Already connected"}};
    static constexpr ConnectMethod fallback = ConnectMethod::answer;
};

template <>
struct ValueSet<DialMethod> {
    static constexpr NamedValue values[] = {{"T", " Tone"}, {"P", "Pulse"}};
    static constexpr DialMethod fallback = DialMethod::tone;
};

template <>
struct ValueSet<Enabled> {
    static constexpr NamedValue values[] = {{"YES", "YES"}, {"NO", "NO"}};
    static constexpr Enabled fallback = Enabled::no;
};

template <typename Name>
constexpr int valueCount = sizeof ValueSet<Name>::values / sizeof ValueSet<Name>::values[0];

template <typename Name>
constexpr const NamedValue& namedValue(Name name) {
    return ValueSet<Name>::values[static_cast<int>(name)];
}

// The cells every shown text of the set takes.
template <typename Name>
constexpr int shownWidth() {
    int width = 0;
    while (ValueSet<Name>::values[0].shown[width] != '\0') ++width;
    return width;
}

template <typename Name>
constexpr const char* stored(Name name) {
    return namedValue(name).stored;
}

template <typename Name>
bool holds(const TextBase& setting, Name name) {
    return setting == stored(name);
}

template <typename Name>
void store(TextBase& setting, Name name) {
    setting.assign(stored(name));
}

// The place in `values` of the value the setting holds; -1 for none.
int placeOf(const TextBase& setting, const NamedValue* values, int count);

template <typename Name>
int placeOf(const TextBase& setting) {
    return placeOf(setting, ValueSet<Name>::values, valueCount<Name>);
}

// A setting that holds none of its set's values takes the set's default.
template <typename Name>
void keepInSet(TextBase& setting) {
    if (placeOf<Name>(setting) < 0) store(setting, ValueSet<Name>::fallback);
}

// A ring: the value each value of the set steps to, in the set's order.
template <typename Name>
struct Ring {
    Name next[valueCount<Name>];
};

}  // namespace zolt
