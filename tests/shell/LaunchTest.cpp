/*
 * Steps the game from a first launch to the main menu without a single touch, noting each change
 * of state and counting frames that were not presented.
 */
#include "driver/GameDriver.h"

#include "defaultpkg/AppMDZQuarn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using glorp_driver::GameDriver;
using Game = defaultpkg::AppMDZQuarn;

constexpr int MAIN_MENU = 29;
constexpr int FRAMES_PER_SECOND = 30;

TEST(Launch, AFirstLaunchShowsTheSplashesThenTheMainMenuEveryFrameWhole) {
    GameDriver game;
    std::vector<int> states = {game.state()};
    int framesNotShown = 0;
    // Sixty seconds' worth of frames, 1800, is the most it waits, so a start that never reaches
    // the menu fails below instead of hanging.
    for (int made = 0; made < 60 * FRAMES_PER_SECOND && game.state() != MAIN_MENU; ++made) {
        ASSERT_TRUE(game.frame()) << "the game ended in state " << game.state();
        if (game.state() != states.back()) states.push_back(game.state());
        if (!game.lastFramePresented()) ++framesNotShown;
    }
    EXPECT_EQ(game.state(), MAIN_MENU) << testing::PrintToString(states);
    EXPECT_NE(std::find(states.begin(), states.end(), defaultpkg::CStates::SPLASHES), states.end())
        << testing::PrintToString(states);
    EXPECT_EQ(framesNotShown, 0) << "a frame that draws less than the screen is never shown";
}

} // namespace
