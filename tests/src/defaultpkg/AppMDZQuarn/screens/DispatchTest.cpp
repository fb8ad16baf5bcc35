/*
 * Paints single states of the game by number and checks what each leaves on the surface and in
 * _lastTrigger. A test fills the surface with a marker colour, enters a state at a given time,
 * sets the clock and paints one frame; a pixel still in the marker colour was left alone. The
 * shade tests bypass the state's painter and call paintShade directly, so the entry time and the
 * clock must be set before it.
 */
#include "ScreenFixture.h"

namespace {

using glorp_test::ScreenFixture;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t MARK = 0x123456;
constexpr uint32_t WHITE = 0xFFFFFF;

class Dispatch : public ScreenFixture {};

TEST_F(Dispatch, StatesWithoutAPainterDrawAndPostNothing) {
    for (int state : {0, 92, 115, -1, 1000}) {
        clearSurface(MARK);
        enterState(state, 100);
        setTime(5000);
        paintFrame();
        EXPECT_EQ(shown(512, 384), MARK) << state;
        EXPECT_EQ(Game::_lastTrigger, -1) << state;
    }
}

TEST_F(Dispatch, WhiteScreensGoOnFromTheirFirstFrame) {
    for (int state : {38, 82}) {
        clearSurface(MARK);
        // Cleared for each state, or the 69 posted by state 38 would let state 82 pass.
        Game::_lastTrigger = -1;
        enterState(state, 100);
        paintFrame();
        EXPECT_EQ(shown(0, 0), WHITE) << state;
        EXPECT_EQ(shown(1023, 767), WHITE) << state;
        EXPECT_EQ(Game::_lastTrigger, 69) << state;
    }
}

// A timeout shorter than the timed trigger stops the time in state first.
TEST_F(Dispatch, TimedTriggerWaitsPastItsTimeAndStopsAtTheTimeout) {
    enterState(defaultpkg::CStates::INTRO_CLOSE, 1000);
    // The timeout is a clock time, not a duration: entered at 1000, the state stops at 400 ms,
    // short of the 500 it needs, though the clock says 9000.
    Game::_timeout = 1400;
    setTime(9000);
    paintFrame();
    EXPECT_EQ(Game::_lastTrigger, -1);
    Game::_timeout = 0x7FFFFFFF;
    setTime(1500);
    paintFrame();
    EXPECT_EQ(Game::_lastTrigger, -1) << "500 ms is not past 500 ms";
    setTime(1501);
    paintFrame();
    EXPECT_EQ(Game::_lastTrigger, 69);
}

class IrisShade : public ScreenFixture {
protected:
    void paintShadeAt(int type, int ms) {
        setTime(ms);
        clearSurface(MARK);
        Game::paintShade(g, 3, type);
    }
};

TEST_F(IrisShade, ClosesToWhiteAndOpensToNothing) {
    struct Case {
        int type, ms;
        uint32_t centre, corner;
    };
    const Case cases[] = {
        {Game::IRIS_CLOSES, 0, MARK, WHITE},     {Game::IRIS_CLOSES, 500, WHITE, WHITE},
        {Game::IRIS_CLOSES, 4000, WHITE, WHITE}, {Game::IRIS_OPENS, 0, WHITE, WHITE},
        {Game::IRIS_OPENS, 499, MARK, WHITE},    {Game::IRIS_OPENS, 500, MARK, MARK},
        {Game::WHITE_COVER, 0, WHITE, WHITE},    {Game::NO_SHADE, 0, MARK, MARK},
    };
    for (const Case& c : cases) {
        // Entering at 0 makes the case's ms the time in state.
        enterState(65, 0);
        paintShadeAt(c.type, c.ms);
        EXPECT_EQ(shown(512, 384), c.centre) << c.type << " at " << c.ms;
        EXPECT_EQ(shown(2, 2), c.corner) << c.type << " at " << c.ms;
    }
}

TEST_F(IrisShade, SoundsOnceInTheFirstSecondOfAState) {
    Game::lastFadeSoundTime = -1;
    enterState(65, 10000);
    paintShadeAt(Game::IRIS_CLOSES, 10000);
    EXPECT_EQ(Game::lastFadeSoundTime, 10000);
    enterState(65, 10800);
    paintShadeAt(Game::IRIS_OPENS, 10800);
    EXPECT_EQ(Game::lastFadeSoundTime, 10000) << "within 1100 ms of the last";
    paintShadeAt(Game::IRIS_OPENS, 11200);
    EXPECT_EQ(Game::lastFadeSoundTime, 11200);
    // 21000 is exactly 1000 ms into the state, which is already too late, although the last sound
    // is 9800 ms back.
    enterState(65, 20000);
    paintShadeAt(Game::IRIS_CLOSES, 21000);
    EXPECT_EQ(Game::lastFadeSoundTime, 11200) << "past the state's first second";
}

} // namespace
