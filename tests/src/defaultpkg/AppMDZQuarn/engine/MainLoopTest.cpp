/*
 * Feeds frames with chosen wall-clock times to the main loop and checks how many ticks each runs,
 * what it paints and when a posted trigger fires. The fixture opens an offscreen surface, starts
 * the flow and marks the game as running with no frame made yet. Time passes only through the
 * arguments of runFrameAt, so the results don't depend on the speed of the machine.
 */
#include "CanvasSurface.h"
#include "FlowFixture.h"

#include <utility>

namespace {

class MainLoopTest : public FlowFixture {
protected:
    void SetUp() override {
        openOffscreenSurface();
        FlowFixture::SetUp();
        facade = boundFacade();
        start();
        Game::_applicationSuperState = Game::RUNNING;
        Game::_platformInitialized = true;
        // Without a previous frame there is no gap to measure, so the first frame runs one tick
        // whatever its time, be it 0 or 5000.
        Game::_lastCallTime = Game::NO_FRAME_YET;
    }
    void TearDown() override {
        facade = nullptr;
        FlowFixture::TearDown();
    }
    // Ticks run by frames made at the given wall-clock times.
    std::vector<int> ticksAt(std::initializer_list<int64_t> times) {
        std::vector<int> ticks;
        for (int64_t t : times) {
            int before = Game::tickNumber;
            Game::runFrameAt(t, facade, 1024, 768);
            ticks.push_back(Game::tickNumber - before);
        }
        return ticks;
    }
    com::tallowmere::memory::Reference<defaultpkg::CirrowGraphics> facade;
};

TEST_F(MainLoopTest, TheFirstFrameTicksOnce) {
    EXPECT_EQ(ticksAt({5000}), std::vector<int>{1});
    EXPECT_EQ(Game::_accumulator, 0);
}

TEST_F(MainLoopTest, FramesEveryTwentyMillisecondsTickWhenAWholeTickGathered) {
    // The counts fit a tick of 33 ms: 20 is too little, 40 runs one and leaves 7, 27 waits, 47
    // leaves 14, and 34 runs one again.
    EXPECT_EQ(ticksAt({0, 20, 40, 60, 80, 100}), (std::vector<int>{1, 0, 1, 0, 1, 1}));
}

TEST_F(MainLoopTest, AStallOrAClockSetBackCountsAsOneTick) {
    // A gap of 132 ms is still caught up with four ticks, while 133 ms counts as a stall and gives
    // one, as does the step back from 265 to 100.
    EXPECT_EQ(ticksAt({0, 132, 265, 100, 133}), (std::vector<int>{1, 4, 1, 1, 1}));
}

TEST_F(MainLoopTest, LoadingAndSuspensionRunOneTickOrNone) {
    Game::_resourceLoadingState = 1;
    EXPECT_EQ(ticksAt({0, 120, -5000}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(Game::_accumulator, 0);
    Game::_resourceLoadingState = 0;
    Game::_applicationSuperState = Game::SUSPENDED;
    int paints = Game::_paintsInCurrentState;
    // Suspended frames run no tick but still paint, so the paint count grows by two.
    EXPECT_EQ(ticksAt({-4900, -4800}), (std::vector<int>{0, 0}));
    EXPECT_EQ(Game::_paintsInCurrentState, paints + 2);
}

TEST_F(MainLoopTest, AFramePaintsTheWholeScreenFromTheRootElementThenFiresThePaintersTrigger) {
    constexpr int WHITE_SCREEN = 38;
    flow.transition(WHITE_SCREEN, defaultpkg::CEvents::DONE, 109);
    start();
    Game::_currentState = WHITE_SCREEN;
    // Left by some earlier paint deep in a small element with a small clip.
    facade->enterElement(Game::defineElement(10, 10, 20, 20));
    facade->setClip(10, 10, 20, 20);

    ticksAt({0});
    EXPECT_EQ(Game::graphics.get(), facade.get());
    // The two far corners lie outside the leftover element and clip and (15, 15) lies inside, so a
    // paint that kept either of them would miss a corner.
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {15, 15}}) EXPECT_EQ(drawnPixel(x, y), 0xFFFFFFu);
    EXPECT_EQ(Game::_currentState, 109);
}

TEST_F(MainLoopTest, TheLastTriggerPostedInAFrameFiresAfterThePaint) {
    Game::trigger(1);
    Game::trigger(2);
    Game::_applicationSuperState = Game::SUSPENDED;
    ticksAt({0});
    EXPECT_EQ(Game::_lastTrigger, -1);
}

} // namespace
