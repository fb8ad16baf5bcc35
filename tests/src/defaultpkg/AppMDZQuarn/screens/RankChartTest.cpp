/*
 * Drives the scrolling of the rankings chart through gestures and checks its offset, speed and
 * target speed, then the intro slide of the newest column and the step of the scale. Each call of
 * step sets the pointer, runs the scroll logic once and normally moves on a tick. The static
 * fields of Game carry the gesture from one step to the next, so the order of the calls is the
 * gesture itself. Offsets and speeds are in 4096ths of a pixel.
 */
#include "PlayFixture.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;

constexpr int PX = 4096;
constexpr int CHART_WIDTH = 808; // the chart area of the full-screen statistics frame
// Stands for no pointer position; a press at a real coordinate cannot be mistaken for it.
constexpr int NONE = INT32_MIN;

// The chart's scrolling, one paint a tick, inside an area as wide as the
// statistics frame's.
class RankScroll : public glorp_test::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Game::tickNumber = 100;
        Game::pointerPressX = Game::pointerPressY = Game::pointerDownX = Game::pointerDownY = NONE;
        Game::pointerPressTick = -1;
        Game::rankHistory_xOffset = Game::rankHistory_scrollSpeed = Game::rankHistory_scrollSpeedTarget = 0;
        Game::rankHistory_xOffsetLimitPassTick = -1;
        Game::rankHistory_count = 64;
    }
    // The last three columns do not count toward the range: 64 columns give 61 * 27 = 1647 pixels,
    // and three or fewer give 0, never a negative range.
    int rangeEnd() const { return std::max(std::min(64, Game::rankHistory_count) - 3, 0) * 27 * PX; }
    // One paint: the pointer as the frame sees it, then the next tick.
    void step(int state, int x, bool sameTick = false) {
        // State 1 is a press, 2 a held finger, 4 a release and 0 no event.
        Game::_pState = state;
        Game::px = x;
        Game::py = 300;
        g->_initElementStack();
        g->enterElement(0, 0, CHART_WIDTH, 400);
        Game::rankHistory_tickXOffset(g, 0, rangeEnd(), 27, 0, false, true);
        g->exitElement();
        // Staying in the tick lets a press and its release fall together, the case where the
        // elapsed time is zero.
        if (!sameTick) ++Game::tickNumber;
    }
};

TEST_F(RankScroll, AReleaseInTheTickOfItsPressFlingsAtMostHalfTheWidthPerTick) {
    Game::rankHistory_xOffset = 10 * 27 * PX;
    step(1, 100, true);
    step(4, 700);
    // The 600 pixels count as one tick's travel, not a division by zero, and are cut to half of
    // 808. The speed starts at 40 percent of the target.
    EXPECT_EQ(Game::rankHistory_scrollSpeedTarget, 404 * PX);
    EXPECT_EQ(Game::rankHistory_scrollSpeed, 404 * PX * 40 / 100);
}

TEST_F(RankScroll, AReleaseWhosePressWasNotSeenFlingsNothing) {
    Game::rankHistory_xOffset = 10 * 27 * PX;
    // With no press recorded there is no distance to measure, so the release must leave speed and
    // offset alone.
    step(4, 700);
    EXPECT_EQ(Game::rankHistory_scrollSpeedTarget, 0);
    EXPECT_EQ(Game::rankHistory_scrollSpeed, 0);
    EXPECT_EQ(Game::rankHistory_xOffset, 10 * 27 * PX);
}

TEST_F(RankScroll, AFlingSetsItsSpeedAndFlingsTheSameWayAddUpToOneCellPerTick) {
    Game::rankHistory_xOffset = 10 * 27 * PX;
    step(1, 100);
    step(0, 100);
    step(0, 100);
    step(4, 160); // 60 px in 3 ticks: 20 px a tick
    EXPECT_EQ(Game::rankHistory_scrollSpeed, 20 * PX * 40 / 100);
    step(1, 100);
    // Together with the tick from step this makes three ticks, so the fling is again 20 pixels a
    // tick. Added to the 50 still coasting it would be 70, which is limited to 54.
    Game::tickNumber += 2;
    Game::rankHistory_scrollSpeed = 0;
    Game::rankHistory_scrollSpeedTarget = 50 * PX; // still coasting the same way
    step(4, 160);
    EXPECT_EQ(Game::rankHistory_scrollSpeedTarget, 54 * PX);
    Game::rankHistory_scrollSpeed = 0;
    step(1, 160);
    // A fling against the current target replaces it: 60 pixels back in one tick give -60, with
    // nothing left of the 54.
    step(4, 100, true); // the other way: the target turns round
    EXPECT_EQ(Game::rankHistory_scrollSpeedTarget, -60 * PX);
}

TEST_F(RankScroll, TheChartFollowsTheFingerExactlyWithinItsRange) {
    Game::rankHistory_xOffset = 10 * 27 * PX;
    step(1, 300);
    step(2, 350);
    step(2, 400);
    EXPECT_EQ(Game::rankHistory_xOffset, 10 * 27 * PX + 100 * PX);
}

TEST_F(RankScroll, ATouchCutShortByAPauseMovesNothingWhenTheNextComesDown) {
    Game::rankHistory_xOffset = 10 * 27 * PX;
    step(1, 300);
    step(2, 350);
    Game::resetPointerInput(); // the window lost the focus: that release never comes
    step(0, 350);
    // The first touch moved the chart 50 pixels and the second adds 10. Had the jump from 350 to
    // 600 counted as a drag, it would have added another 250.
    step(1, 600);
    step(2, 610);
    EXPECT_EQ(Game::rankHistory_xOffset, 10 * 27 * PX + 60 * PX);
}

TEST_F(RankScroll, BeyondItsRangeTheChartOvershootsFiveTicksThenEasesBack) {
    Game::rankHistory_count = 2; // the range is 0 to 0
    step(1, 300);
    step(2, 350);
    int first = Game::rankHistory_xOffset;
    EXPECT_EQ(first, 50 * PX);
    for (int i = 0; i < 5; ++i) step(2, 350);
    EXPECT_EQ(Game::rankHistory_xOffset, first) << "the finger still holds it";
    step(2, 350);
    EXPECT_LT(Game::rankHistory_xOffset, first) << "from the sixth tick on it eases back, finger or not";
    EXPECT_GT(Game::rankHistory_xOffset, 0);
    step(4, 350);
    // Whatever speed the release gave, 15 ticks are enough to bring offset and speed to exactly 0.
    for (int i = 0; i < 15; ++i) step(0, 350);
    EXPECT_EQ(Game::rankHistory_xOffset, 0);
    EXPECT_EQ(Game::rankHistory_scrollSpeed, 0);
}

TEST_F(RankScroll, TheNewestColumnWaitsBeyondTheEdgeThenSlidesIn) {
    // The flags are the reverse of those in step: the intro runs and the pointer is not followed.
    // The column waits one cell width, 27 pixels, outside, has begun to move by 2100 and is less
    // than a pixel away at 3599. From 3600 on the offset is no longer written, so the 5 pixels set
    // by hand remain.
    auto at = [&](int time) {
        g->_initElementStack();
        Game::rankHistory_tickXOffset(g, 0, rangeEnd(), 27, time, true, false);
        return Game::rankHistory_xOffset;
    };
    EXPECT_EQ(at(0), 27 * PX);
    EXPECT_EQ(at(600), 27 * PX);
    EXPECT_LT(at(2100), 27 * PX);
    EXPECT_LT(at(3599), PX);
    Game::rankHistory_xOffset = 5 * PX;
    EXPECT_EQ(at(3600), 5 * PX) << "once the intro is over a locked chart stays";
}

// The pairs 30 and 31, 150 and 151, and 1200 and 1201 sit on either side of a threshold, and the
// lower value of each still takes the smaller step.
TEST(RankScale, TheTopLabelFollowsTheHighestTotal) {
    struct Case {
        int highest, step;
    } cases[] = {{0, 20}, {30, 20}, {31, 60}, {150, 60}, {151, 300}, {600, 400}, {1200, 500}, {1201, 1000}};
    for (const Case& c : cases) {
        Game::rankHistoryTotalMax = c.highest;
        EXPECT_EQ(Game::scaleStep(), c.step) << c.highest;
    }
}

} // namespace
