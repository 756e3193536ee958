#include "platform/games.h"
#include "platform/screen.h"

namespace zolt {

namespace {
constexpr bool comesBefore(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

struct NameOrder {
    unsigned char row[gameCount];
};

// The rows sorted by name, once, by the compiler.
constexpr NameOrder sortedByName() {
    NameOrder order = {};
    for (int i = 0; i < gameCount; ++i) {
        int at = i;
        for (; at > 0 && comesBefore(gameRows[i].name, gameRows[order.row[at - 1]].name); --at)
            order.row[at] = order.row[at - 1];
        order.row[at] = static_cast<unsigned char>(i);
    }
    return order;
}

constexpr NameOrder nameOrder = sortedByName();
}  // namespace

const GameRow& gameInNameOrder(int place) { return gameRows[nameOrder.row[place]]; }

void writeGameList(const char* GameRow::*field, const char* lastJoin) {
    for (int place = 0; place < gameCount; ++place) {
        if (place > 0) writeText(place == gameCount - 1 ? lastJoin : ", ");
        writeText(gameInNameOrder(place).*field);
    }
}

}  // namespace zolt
