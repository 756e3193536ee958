#pragma once
// The fields of a settings record, and the record as ZOLT.CFG keeps it, for
// the checks that compare a record with the file written from it.
#include "settings/settings.h"

#include <string>
#include <vector>

enum class Kept { asIs, flag, pwadDirectory };
struct Field {
    const zolt::TextBase* text;
    int line;  // the data line (0-based) the field is written on
    Kept kept = Kept::asIs;
};

std::vector<Field> fieldsOf(const zolt::Settings& s);
// Every field as a file keeps it: a check flag is on or a blank, the
// directory of a PWAD slot without a name is not written; miscPage last.
std::vector<std::string> kept(const zolt::Settings& s);
