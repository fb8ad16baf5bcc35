/*
 * Feeds one touch per frame to the pointer overlay and follows Game::_pointerCheatState from the
 * corner gesture to the open keypad and back to 0. The overlay reads time, pointer state and
 * position from the fixture and from Game, so touch() sets these before it paints. Key presses
 * then go through the same path and end in a typed code.
 */
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityOverlays.h"
#include "src/defaultpkg/AppMDZQuarn/screens/ScreenFixture.h"

namespace {

using Overlays = defaultpkg::quarn::TestFacilityOverlays;

class TestFacilityKeypadTest : public glorp_test::ScreenFixture {
protected:
    // One frame's touch at a time, as the overlays see it after the paint.
    void touch(int state, int x, int y, int ms) {
        setTime(ms);
        Game::_pState = state;
        Game::px = x;
        Game::py = y;
        Overlays::_paintPointerDebugEntryScreen(g);
    }
    // A hold of 2000 ms, a gap of 300 ms and a tap of 100 ms, both in the corner.
    void openKeypad(int from) {
        touch(PRESS, 10, 10, from);
        touch(RELEASE, 10, 10, from + 2000);
        touch(PRESS, 20, 20, from + 2300);
        touch(RELEASE, 20, 20, from + 2400);
    }
    // The centre of key k of the keypad on the screen.
    static int keyX(int k) { return 128 + 48 + 240 * (k % 3) + 96; }
    // Keys run row by row, three to a row: key 7 is column 1, row 2, so its centre is 512, 384.
    static int keyY(int k) { return 96 + 16 + 112 * (k / 3) + 48; }
    static constexpr int PRESS = 1;
    static constexpr int RELEASE = 4;
};

TEST_F(TestFacilityKeypadTest, TheCornerGestureOpensTheKeypadAndOtherTouchesStartOver) {
    openKeypad(1000);
    EXPECT_EQ(Game::_pointerCheatState, Overlays::KEYPAD_OPEN);

    // Each row breaks one condition and keeps the others within bounds, so a failure points at a
    // single limit.
    struct Case {
        const char* what;
        int holdMs, gapMs, tapMs, tapX;
    } broken[] = {
        {"held too briefly", 1999, 100, 100, 20},
        {"second tap too late", 2000, 601, 100, 20},
        {"second tap too long", 2000, 100, 601, 20},
        {"second tap outside the corner", 2000, 100, 100, 96},
    };
    for (const Case& c : broken) {
        // Drops whatever progress the previous row left behind.
        Game::_pointerCheatState = 0;
        int t = 10000;
        touch(PRESS, 10, 10, t);
        touch(RELEASE, 10, 10, t += c.holdMs);
        touch(PRESS, c.tapX, 20, t += c.gapMs);
        touch(RELEASE, c.tapX, 20, t += c.tapMs);
        EXPECT_LT(Game::_pointerCheatState, Overlays::KEYPAD_OPEN) << c.what;
    }
}

TEST_F(TestFacilityKeypadTest, KeysTypeACodeAndOkClosesThePad) {
    openKeypad(1000);
    for (int key : {9, 7, 6, 7, 11}) { // "*", "8", "7", "8", "#": test mode
        touch(PRESS, keyX(key), keyY(key), 5000);
        EXPECT_EQ(Game::_pState, 0) << key; // the touch is used up
    }
    EXPECT_TRUE(Game::_testModeOverHead);
    touch(PRESS, keyX(Overlays::OK_KEY), keyY(Overlays::OK_KEY), 6000);
    EXPECT_EQ(Game::_pointerCheatState, 0);
}

} // namespace
