#include "FlowFixture.h"

namespace {

class MainLoopTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        start();
        Game::_applicationSuperState = Game::RUNNING;
        Game::_platformInitialized = true;
        Game::_lastCallTime = Game::NO_FRAME_YET;
    }
    // Ticks run by frames made at the given wall-clock times.
    static std::vector<int> ticksAt(std::initializer_list<int64_t> times) {
        std::vector<int> ticks;
        for (int64_t t : times) {
            int before = Game::tickNumber;
            Game::runFrameAt(t);
            ticks.push_back(Game::tickNumber - before);
        }
        return ticks;
    }
};

TEST_F(MainLoopTest, TheFirstFrameTicksOnce) {
    EXPECT_EQ(ticksAt({5000}), std::vector<int>{1});
    EXPECT_EQ(Game::_accumulator, 0);
}

TEST_F(MainLoopTest, FramesEveryTwentyMillisecondsTickWhenAWholeTickGathered) {
    EXPECT_EQ(ticksAt({0, 20, 40, 60, 80, 100}), (std::vector<int>{1, 0, 1, 0, 1, 1}));
}

TEST_F(MainLoopTest, AStallOrAClockSetBackCountsAsOneTick) {
    EXPECT_EQ(ticksAt({0, 132, 265, 100, 133}), (std::vector<int>{1, 4, 1, 1, 1}));
}

TEST_F(MainLoopTest, LoadingAndSuspensionRunOneTickOrNone) {
    Game::_resourceLoadingState = 1;
    EXPECT_EQ(ticksAt({0, 120, -5000}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Game::_accumulator, 0);
    Game::_resourceLoadingState = 0;
    Game::_applicationSuperState = Game::SUSPENDED;
    int paints = Game::_paintsInCurrentState;
    EXPECT_EQ(ticksAt({-4900, -4800}), (std::vector<int>{0, 0}));
    EXPECT_EQ(Game::_paintsInCurrentState, paints + 2);
}

TEST_F(MainLoopTest, TheLastTriggerPostedInAFrameFiresAfterThePaint) {
    Game::trigger(1);
    Game::trigger(2);
    Game::_applicationSuperState = Game::SUSPENDED;
    ticksAt({0});
    EXPECT_EQ(Game::_lastTrigger, -1);
}

} // namespace
