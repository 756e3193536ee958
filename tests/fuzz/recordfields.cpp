/*
 * Lists the texts of a settings record with the file line each belongs to, and reduces a record to
 * the values a written file preserves. The reduction walks the same list, so a field added there
 * is also compared. Two records can then be compared value by value, since the list has a fixed
 * order.
 */
#include "tests/fuzz/recordfields.h"

using namespace zolt;

namespace {
std::string str(const TextBase& text) { return std::string(text.data(), text.length()); }
}  // namespace

std::vector<Field> fieldsOf(const Settings& s) {
    std::vector<Field> f = {
        {&s.networkDevice, 0}, {&s.players, 1},         {&s.episode, 2},
        {&s.mission, 3},       {&s.mapNumber, 4},       {&s.hexenClass, 5},
        {&s.skill, 6},         {&s.gameType, 7},        {&s.comPort, 8},
        {&s.modemConnect, 9},  {&s.callWaitingSeq, 10}, {&s.callNumber, 11},
        {&s.dialMethod, 12},   {&s.ipxPort, 13},        {&s.noMonsters, 14},
        {&s.respawn, 15},      {&s.loadGame, 16},       {&s.savegameNumber, 17},
        {&s.turbo, 18},        {&s.turboValue, 19},     {&s.timer, 20},
        {&s.timerValue, 21},   {&s.fast, 22},           {&s.pwadsEnabled, 23},
        {&s.paramsEnabled, 34}, {&s.noMusic, 40},       {&s.noSfx, 41},
        {&s.noMouse, 42},      {&s.noJoy, 43},          {&s.recordFlag, 44, Kept::flag},
        {&s.recordName, 44},   {&s.playFlag, 45, Kept::flag}, {&s.playName, 45},
        {&s.maxDemoFlag, 46, Kept::flag}, {&s.maxDemoSize, 46}, {&s.vfxFlag, 47, Kept::flag},
        {&s.vfxParams, 47},
    };
    for (int n = 0; n < pwadSlots; ++n) {
        // The name must directly follow its directory, because kept looks for it at the next
        // index.
        f.push_back({&s.pwadDir[n], 24 + n, Kept::pwadDirectory});
        f.push_back({&s.pwadName[n], 24 + n});
    }
    for (int n = 0; n < customParameters; ++n) {
        f.push_back({&s.paramFlag[n], 35 + n, Kept::flag});
        f.push_back({&s.paramText[n], 35 + n});
    }
    return f;
}

std::vector<std::string> kept(const Settings& s) {
    std::vector<std::string> values;
    const std::vector<Field> fields = fieldsOf(s);
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i];
        switch (field.kept) {
        case Kept::asIs: values.push_back(str(*field.text)); break;
        // Flags are compared by their meaning, not by their characters.
        case Kept::flag: values.push_back(isChecked(*field.text) ? "on" : "off"); break;
        case Kept::pwadDirectory:
            // A directory left in a slot without a name counts as empty, so it equals the slot
            // read back.
            values.push_back(fields[i + 1].text->isEmpty() ? "" : str(*field.text));
            break;
        }
    }
    // A number and not a text, so it has no entry in the list.
    values.push_back(std::to_string(s.miscPage));
    return values;
}

