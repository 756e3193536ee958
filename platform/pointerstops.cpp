#include "platform/pointerstops.h"

namespace zolt {

namespace {
// The groups of shown cells a span is looked at for digits: a digit row has
// at most nine.
constexpr int maximumGroups = 10;
// Up and down, a row counts as much as this many columns: a cell is about
// twice as high as it is wide, and the options of a panel stand in columns.
constexpr int rowWeight = 4;

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

struct Group {
    unsigned char column, length;
};

// A line of a frame: it ends a panel, and what a span holds beyond it
// belongs to the next panel (a digit row reaches over the network options).
bool isFrameLine(unsigned char c) { return c >= 0xB3 && c <= 0xDA; }

// The groups of shown cells of a span, each ended by two cells that show
// nothing: a digit row's digits stand three columns apart, the words of a
// label one.
int groupsOf(const ClickSpan& span, Group* groups) {
    int count = 0, blanks = 2;
    for (int c = span.firstColumn; c <= span.lastColumn && c <= screenColumns; ++c) {
        unsigned char character = cellAt(c, span.row).character;
        if (count > 0 && isFrameLine(character)) break;
        if (!showsContent(character)) {
            ++blanks;
            continue;
        }
        if (blanks >= 2) {
            if (count == maximumGroups) return count;
            groups[count++] = Group{static_cast<unsigned char>(c), 0};
        }
        ++groups[count - 1].length;
        blanks = 0;
    }
    return count;
}

bool isDigitRow(const ClickSpan& span, const Group* groups, int count) {
    if (count < 2) return false;
    for (int i = 0; i < count; ++i)
        if (groups[i].length != 1 || !isDigit(cellAt(groups[i].column, span.row).character))
            return false;
    return true;
}

void addStop(Stops& stops, const PointerWindow& window, const ClickSpan& span, int index,
             int column, char digit) {
    int c = column - 1, r = span.row - 1;
    if (stops.count == maximumStops || !window.holds(c, r)) return;
    stops.stop[stops.count++] = Stop{static_cast<unsigned char>(c), static_cast<unsigned char>(r),
                                     static_cast<unsigned char>(index),
                                     span.pageButton ? pageMark : digit};
}

void addStopsOf(const ClickSpan& span, int index, const PointerWindow& window, Stops& stops) {
    Group groups[maximumGroups];
    int count = groupsOf(span, groups);
    if (count == 0) return;  // it shows nothing, such as an empty line of a list
    if (!isDigitRow(span, groups, count)) {
        addStop(stops, window, span, index, groups[0].column, 0);
        return;
    }
    for (int i = 0; i < count; ++i)
        addStop(stops, window, span, index, groups[i].column,
                static_cast<char>(cellAt(groups[i].column, span.row).character));
}

int absolute(int value) { return value < 0 ? -value : value; }

// How far a stop lies that way from the cell; -1 where it does not lie
// that way at all. sameRowOnly: left and right, the first look.
int distanceToward(const Stop& stop, int column, int row, Toward way, bool sameRowOnly) {
    int across = stop.column - column, down = stop.row - row;
    switch (way) {
    case Toward::up: down = -down; [[fallthrough]];
    case Toward::down:
        return down > 0 ? rowWeight * down + absolute(across) : -1;
    case Toward::left: across = -across; [[fallthrough]];
    case Toward::right:
        if (across <= 0) return -1;
        if (sameRowOnly) return down == 0 ? across : -1;
        return absolute(down) <= across ? across + rowWeight * absolute(down) : -1;
    }
    return -1;
}

int nearestToward(const Stops& stops, int column, int row, Toward way, bool sameRowOnly) {
    int best = -1, bestDistance = 0;
    for (int i = 0; i < stops.count; ++i) {
        int distance = distanceToward(stops.stop[i], column, row, way, sameRowOnly);
        if (distance >= 0 && (best < 0 || distance < bestDistance))
            best = i, bestDistance = distance;
    }
    return best;
}

int searchToward(const Stops& stops, int column, int row, Toward way) {
    bool sideways = way == Toward::left || way == Toward::right;
    int found = sideways ? nearestToward(stops, column, row, way, true) : -1;
    return found >= 0 ? found : nearestToward(stops, column, row, way, false);
}

// Reading order is the order of the cells; the lister's order may differ.
int extremeStop(const Stops& stops, int direction) {
    int best = -1;
    for (int i = 0; i < stops.count; ++i)
        if (best < 0 || direction * (stops.stop[i].cell() - stops.stop[best].cell()) > 0) best = i;
    return best;
}
}  // namespace

bool showsContent(unsigned char c) { return c != ' ' && c != 0 && c != 0xFF && (c < 0xB0 || c > 0xDF); }

void listStops(ClickSpanLister lister, const PointerWindow& window, Stops& stops) {
    stops.count = 0;
    if (lister == nullptr) return;
    ClickSpan spans[maximumSpans];
    int count = lister(spans, maximumSpans);
    for (int i = 0; i < count; ++i) addStopsOf(spans[i], i, window, stops);
}

int stopInReadingOrder(const Stops& stops, int cell, int direction) {
    int nearest = -1;
    for (int i = 0; i < stops.count; ++i) {
        int stop = stops.stop[i].cell();
        if (direction * (stop - cell) > 0 &&
            (nearest < 0 || direction * (stop - stops.stop[nearest].cell()) < 0))
            nearest = i;
    }
    return nearest >= 0 ? nearest : extremeStop(stops, -direction);
}

int firstStop(const Stops& stops) { return extremeStop(stops, -1); }
int lastStop(const Stops& stops) { return extremeStop(stops, 1); }

int stopToward(const Stops& stops, int column, int row, Toward way) {
    int found = searchToward(stops, column, row, way);
    if (found >= 0) return found;
    switch (way) {
    case Toward::up: return searchToward(stops, column, screenRows, way);
    case Toward::down: return searchToward(stops, column, -1, way);
    case Toward::left: return searchToward(stops, screenColumns, row, way);
    case Toward::right: return searchToward(stops, -1, row, way);
    }
    return -1;
}

int nearestStop(const Stops& stops, int column, int row) {
    int best = -1, bestDistance = 0;
    for (int i = 0; i < stops.count; ++i) {
        const Stop& stop = stops.stop[i];
        int distance = rowWeight * absolute(stop.row - row) + absolute(stop.column - column);
        if (best < 0 || distance < bestDistance) best = i, bestDistance = distance;
    }
    return best;
}

// A digit row goes on on the row below or above it: DOOM's missions 1 to 4
// and 5 to 9 are one choice.
int digitStop(const Stops& stops, int at, char digit) {
    if (at < 0 || stops.stop[at].digit() == 0) return -1;
    const Stop& here = stops.stop[at];
    for (int i = 0; i < stops.count; ++i) {
        const Stop& stop = stops.stop[i];
        bool sameChoice = stop.span == here.span || absolute(stop.row - here.row) == 1;
        if (sameChoice && stop.digit() == digit) return i;
    }
    return -1;
}

int pageStop(const Stops& stops) {
    for (int i = 0; i < stops.count; ++i)
        if (stops.stop[i].mark == pageMark) return i;
    return -1;
}

int stopAt(const Stops& stops, int column, int row) {
    for (int i = 0; i < stops.count; ++i)
        if (stops.stop[i].column == column && stops.stop[i].row == row) return i;
    return -1;
}

}  // namespace zolt
