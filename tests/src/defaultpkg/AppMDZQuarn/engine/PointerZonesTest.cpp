/*
 * Checks how buttons and tap zones turn pointer state into actions. Each step sets the state,
 * position and clock by hand and then asks the zone, just as a painter would once per frame. A
 * button answers 0 when the touch is not its own or is off it, 1 while it is held and 3 when it
 * acts. Between frames the game remembers which key was pressed, which element holds the lock and
 * when a hold last acted, so every case starts from resetPointerInput.
 */
#include "src/defaultpkg/ToolkitFixture.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;

constexpr int NONE = 0, PRESS = 1, DOWN = 2, RELEASE = 4;

// A button at (100, 100, 50, 50) tested frame by frame, as painters do.
class PointerZonesTest : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        Game::resetPointerInput();
        Game::_lastTrigger = -1;
    }
    struct Frame {
        int state, x, y, ms;
    };
    static int at(const Frame& f) {
        Game::_pState = f.state;
        Game::px = f.x;
        Game::py = f.y;
        // The clock is set along with the pointer because repeated hold actions are spaced by its
        // time.
        Game::_clock->_time = f.ms;
        return f.state;
    }
    static int button(bool actOnPress, bool actOnDown, bool actOnRelease, bool lockAware) {
        CirrowGraphics& g = *Game::graphics;
        // The zone's area is that of the element entered, so enter and exit have to enclose the
        // question and stay paired.
        g.enterElement(BUTTON);
        int r = Game::resolvePointerActions(BUTTON, BUTTON, true, actOnPress, actOnDown, actOnRelease, false,
                                            0, lockAware);
        g.exitElement();
        return r;
    }
    // Position and size are packed into one integer at compile time, which lets the same value
    // serve as the area and as the key that names the button.
    static constexpr int64_t BUTTON = Game::defineElement(100, 100, 50, 50);
    static constexpr int64_t OTHER = Game::defineElement(300, 100, 50, 50);
};

TEST_F(PointerZonesTest, AReleaseButtonActsWhenTheFingerLiftsOnItAfterPressingOnIt) {
    struct Case {
        const char* what;
        std::vector<Frame> frames;
        std::vector<int> results;
    };
    const Case cases[] = {
        {"tap", {{PRESS, 120, 120, 1000}, {DOWN, 125, 125, 1030}, {RELEASE, 125, 125, 1060}}, {1, 1, 3}},
        {"edges count", {{PRESS, 100, 150, 1000}, {RELEASE, 150, 100, 1030}}, {1, 3}},
        {"slid off", {{PRESS, 120, 120, 1000}, {DOWN, 200, 120, 1030}, {RELEASE, 200, 120, 1060}}, {1, 0, 0}},
        {"slid off and back",
         {{PRESS, 120, 120, 1000}, {DOWN, 200, 120, 1030}, {RELEASE, 140, 120, 1060}},
         {1, 0, 3}},
        {"pressed elsewhere",
         {{PRESS, 10, 10, 1000}, {DOWN, 120, 120, 1030}, {RELEASE, 120, 120, 1060}},
         {0, 0, 0}},
        // A held button keeps the finger 5 pixels beyond its edge.
        {"lock margin", {{PRESS, 120, 120, 1000}, {RELEASE, 155, 120, 1030}}, {1, 3}},
        {"beyond the margin", {{PRESS, 120, 120, 1000}, {RELEASE, 156, 120, 1030}}, {1, 0}},
    };
    for (const Case& c : cases) {
        // Drops the touch and lock of the previous case; without this a case that ends off the
        // button could affect the next one.
        Game::resetPointerInput();
        for (size_t i = 0; i < c.frames.size(); ++i) {
            at(c.frames[i]);
            // The far edges belong to the button, so x = 150 and y = 150 still hit. With the lock
            // the limit moves out to 155, and 156 is a miss.
            EXPECT_EQ(button(false, false, true, true), c.results[i]) << c.what << " frame " << i;
        }
    }
}

TEST_F(PointerZonesTest, PressAndHoldButtons) {
    // Acting on the press.
    at({PRESS, 120, 120, 1000});
    EXPECT_EQ(button(true, false, false, true), 3);
    at({DOWN, 120, 120, 1030});
    EXPECT_EQ(button(true, false, false, true), 1);
    // A hold button acts again at most every 501 ms.
    Game::resetPointerInput();
    const Frame hold[] = {{PRESS, 120, 120, 2000},
                          {DOWN, 120, 120, 2500},
                          {DOWN, 120, 120, 2501},
                          {DOWN, 120, 120, 3001},
                          {DOWN, 120, 120, 3002}};
    // Counted from the last action: 2500 is 500 ms after 2000 and waits, 2501 acts and starts a
    // new interval, so 3001 waits again and 3002 acts.
    const int results[] = {3, 1, 3, 1, 3};
    for (int i = 0; i < 5; ++i) {
        at(hold[i]);
        EXPECT_EQ(button(true, true, false, true), results[i]) << i;
    }
    // A lock-aware button drops its lock once no finger is down.
    at({NONE, 120, 120, 3100});
    button(false, false, true, true);
    EXPECT_EQ(Game::_pointerLockElement, 0);
}

TEST_F(PointerZonesTest, ASharedKeyLetsTheFingerLiftOnAnotherZone) {
    CirrowGraphics& g = *Game::graphics;
    // Both zones pass the same key but enter different rectangles. The press is remembered by key,
    // so a release on the second rectangle counts as the end of the same touch.
    auto zone = [&](int64_t rect) {
        g.enterElement(rect);
        int r = Game::resolvePointerActions(Game::SOFTKEY_KEY, Game::SOFTKEY_KEY, true, false, false, true,
                                            false, 0, false);
        g.exitElement();
        return r;
    };
    at({PRESS, 120, 120, 1000});
    EXPECT_EQ(zone(BUTTON), 1);
    EXPECT_EQ(zone(OTHER), 0);
    at({RELEASE, 320, 120, 1030});
    EXPECT_EQ(zone(BUTTON), 0);
    EXPECT_EQ(zone(OTHER), 3);
}

TEST_F(PointerZonesTest, ATapZonePostsWhenPressAndReleaseLandInsideAndClose) {
    struct Case {
        int releaseX, releaseY, trigger, posted;
    };
    // The distance is taken per axis: 19 px on both passes although the straight line is about 27
    // px, while 20 px on one axis alone is too far.
    const Case cases[] = {
        {139, 139, 7, 7},     // 19 px away on both axes
        {140, 120, 7, -1},    // 20 px away
        {160, 120, 7, -1},    // outside
        {120, 120, -128, -1}, // a disabled zone
    };
    for (const Case& c : cases) {
        Game::_lastTrigger = -1;
        at({PRESS, 120, 120, 1000});
        // The zone has to be asked on the press frame too, since that is when it can note the
        // start that the release is measured against.
        Game::checkPointerAction(BUTTON, c.trigger);
        at({RELEASE, c.releaseX, c.releaseY, 1030});
        Game::checkPointerAction(BUTTON, c.trigger);
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.releaseX << "," << c.releaseY;
    }
}

} // namespace
