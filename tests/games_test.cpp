// Every game row has what the screens read of it: its texts, its name
// tables and the click regions of what it has.
#include "editors/digitrows.h"
#include "platform/hostgames.h"
#include "shell/hitmap.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

using namespace zolt;

namespace {
// Whether a region of the condition on `row` spans the columns.
bool reached(Only only, int row, int first, int last) {
    for (int i = 0; i < hitRegions; ++i) {
        const HitRegion& region = hitMap[i];
        if (region.only == only && region.row == row && region.firstColumn <= first &&
            region.lastColumn >= last && region.action.run != nullptr)
            return true;
    }
    return false;
}
}  // namespace

TEST(Games, EveryRowHasItsTextsAndPicksAnEpisodeOrAMap) {
    for (const GameRow& row : gameRows) {
        SCOPED_TRACE(row.exe);
        EXPECT_NE(*row.name, '\0');
        ASSERT_NE(row.panelTitle, nullptr);
        EXPECT_EQ(std::string(row.panelTitle).size(), 36u);
        EXPECT_NE(row.saveName, nullptr);
        EXPECT_NE(row.saveExtension, nullptr);
        EXPECT_NE(row.episodes == 0, row.mapCount == 0);
    }
}

TEST(Games, WhatARowHasIsClickedWhereItsPanelShowsIt) {
    for (const GameRow& row : gameRows) {
        SCOPED_TRACE(row.exe);
        if (row.episodes != 0) {
            DigitRow episodes = episodeRow(row);
            EXPECT_TRUE(reached(Only::episodes, episodes.row, episodes.column,
                                episodes.column + 3 * row.episodes - 1));
        }
        if (row.mapCount != 0) {
            const MapPanel& map = row.map;
            EXPECT_TRUE(reached(Only::maps, map.row, map.column, map.column + 1)) << "the number";
            EXPECT_TRUE(reached(Only::maps, map.row, map.downColumn, map.downColumn + 2)) << "down";
            EXPECT_TRUE(reached(Only::maps, map.row, map.upColumn, map.upColumn + 2)) << "up";
        }
        if (row.classes) {
            EXPECT_TRUE(reached(Only::classes, 10, 2, 39));
        }
    }
}

TEST(Games, EveryHostRowNamesIwadsAndEnginesThatExist) {
    for (const HostGameRow& host : hostGameRows) {
        SCOPED_TRACE(host.game.exe);
        for (const Engine* engine : host.engines) {
            if (engine == nullptr) break;
            EXPECT_NE(std::find(std::begin(engineRows), std::end(engineRows), engine),
                      std::end(engineRows))
                << engine->name;
        }
    }
}
