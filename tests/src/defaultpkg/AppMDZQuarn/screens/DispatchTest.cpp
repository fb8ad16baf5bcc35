#include "ScreenFixture.h"

#include <cmath>
#include <utility>

namespace {

using glorp_test::ScreenFixture;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t MARK = 0x123456;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr uint32_t DUSK = Game::DUSK;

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

TEST_F(IrisShade, ClosesToDuskAndOpensToNothing) {
    struct Case {
        int type, ms;
        uint32_t centre, corner;
    };
    const Case cases[] = {
        {Game::IRIS_CLOSES, 0, MARK, DUSK},    {Game::IRIS_CLOSES, 500, DUSK, DUSK},
        {Game::IRIS_CLOSES, 4000, DUSK, DUSK}, {Game::IRIS_OPENS, 0, DUSK, DUSK},
        {Game::IRIS_OPENS, 499, MARK, DUSK},   {Game::IRIS_OPENS, 500, MARK, MARK},
        {Game::PLAIN_COVER, 0, DUSK, DUSK},    {Game::NO_SHADE, 0, MARK, MARK},
    };
    for (const Case& c : cases) {
        enterState(65, 0);
        paintShadeAt(c.type, c.ms);
        EXPECT_EQ(shown(512, 384), c.centre) << c.type << " at " << c.ms;
        EXPECT_EQ(shown(2, 2), c.corner) << c.type << " at " << c.ms;
    }
}

// Nearly open, the ring's sides lie just inside the screen's left and right
// edges: just inside the ring is open and just outside it covered, midway
// between the outline's points too, where a ring of straight sides would
// cut in by some 4 pixels.
TEST_F(IrisShade, TheOpeningIsRoundBetweenTheOutlinePoints) {
    constexpr int NEARLY_OPEN_MS = 58, MARGIN = 2;
    enterState(65, 0);
    clearSurface(MARK);
    Game::paintShade_transitionBall(g, Game::IRIS_MS, NEARLY_OPEN_MS, Game::CENTRE_X, Game::CENTRE_Y);
    const int radius = Game::iris_radius;
    ASSERT_GT(radius, 480);
    int checked = 0;
    for (int k = 0; k < Game::IRIS_POINT_COUNT; ++k) {
        int j = (k + 1) % Game::IRIS_POINT_COUNT;
        double middle = Game::iris_angle[k] + ((Game::iris_angle[j] - Game::iris_angle[k]) & 511) / 2.0;
        double turn = middle * 2 * M_PI / 512;
        for (auto [reach, colour] : {std::pair{radius - MARGIN, MARK}, {radius + MARGIN, DUSK}}) {
            int x = Game::CENTRE_X + int(std::lround(reach * std::cos(turn)));
            int y = Game::CENTRE_Y + int(std::lround(reach * std::sin(turn)));
            if (x < 0 || y < 0 || x >= 1024 || y >= 768) continue;
            EXPECT_EQ(shown(x, y), colour) << "between points " << k << " and " << j << " at " << reach;
            ++checked;
        }
    }
    EXPECT_GE(checked, 8);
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
    enterState(65, 20000);
    paintShadeAt(Game::IRIS_CLOSES, 21000);
    EXPECT_EQ(Game::lastFadeSoundTime, 11200) << "past the state's first second";
}

} // namespace
