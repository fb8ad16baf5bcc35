#pragma once

#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/Clock.h"
#include "defaultpkg/StaticData.h"

#include <gtest/gtest.h>

#include <string>

// The game class with its statics started, the catalogue registered and the
// layout laid out, as after the game's one-time set-up; no screen, sound or
// resources.
class GameFixture : public testing::Test {
protected:
    using Game = defaultpkg::AppMDZQuarn;

    void SetUp() override {
        defaultpkg::StaticData::__clinit();
        // The pointer's frame state is not among the start values; a test
        // begins without a finger down.
        Game::resetPointerInput();
        Game::px = Game::py = 0;
        Game::hook_initialize();
    }
    void TearDown() override { defaultpkg::StaticData::__clfinalize(); }

    static void setGameClock(int ms) { Game::gameClock->_time = ms; }

    // A maze text as played: 13 columns by 11 rows of the landscape grid.
    static void setGrid(int level, const std::string& rows) {
        for (int i = 0; i < 143; ++i) Game::mazeData[level][i] = static_cast<char16_t>(rows[i]);
    }
    static std::string grid(int level) {
        std::string out;
        for (int i = 0; i < 143; ++i) out += static_cast<char>(Game::mazeData[level][i]);
        return out;
    }

    // The outer wall of a maze, open inside, start and exit at the given cells.
    static std::string openMaze(int startCol, int startRow, int exitCol, int exitRow) {
        std::string rows;
        for (int y = 0; y < 11; ++y) {
            for (int x = 0; x < 13; ++x) {
                bool border = x == 0 || x == 12 || y == 0 || y == 10;
                char c = ' ';
                if (border)
                    c = (x % 2 == 0 && y % 2 == 0) ? '+' : (y == 0 || y == 10) ? '-' : '|';
                else if (x % 2 == 1 && y % 2 == 1)
                    c = '.';
                rows += c;
            }
        }
        rows[(2 * startRow + 1) * 13 + 2 * startCol + 1] = 'S';
        rows[(2 * exitRow + 1) * 13 + 2 * exitCol + 1] = 'E';
        return rows;
    }
};
