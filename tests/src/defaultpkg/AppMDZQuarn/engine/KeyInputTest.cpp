/*
 * Feeds key codes to the game's press and release handlers and checks the held bits, the triggers
 * fired and the digits collected. A release acts differently within the tick of its press than
 * after it, so the tests place tick() between the two where that matters.
 */
#include "FlowFixture.h"

namespace {

using defaultpkg::CEvents;

// Adds one to currentLevel_levelNumberInSet, so that number tells how often the transition ran.
constexpr int NEXT_LEVEL_OP = 31;

class KeyInputTest : public FlowFixture {
protected:
    // The mask folds negative codes into 0 to 511: -7 becomes 505, which is bit 1 of byte 63.
    static bool held(int key) {
        int bit = key & 511;
        return (Game::_keyPresses[bit >> 3] >> (bit & 7) & 1) != 0;
    }
};

TEST_F(KeyInputTest, AKeyLetGoInTheTickItWentDownIsHeldForThatTick) {
    start();
    Game::_keyPressed('5');
    Game::_keyReleased('5');
    EXPECT_TRUE(held('5'));
    Game::tick();
    EXPECT_FALSE(held('5'));
    Game::_keyPressed(-7);
    Game::tick();
    Game::_keyReleased(-7);
    EXPECT_FALSE(held(-7)) << "a key released in a later tick goes up at once";
}

// The pending trigger fires first, then trigger 73, whatever the key code.
TEST_F(KeyInputTest, APressFiresThePendingTriggerThenTheKeyTrigger) {
    flow.transition(109, 5, 10);
    flow.transition(10, CEvents::KEY_PRESSED, 11, 0, NEXT_LEVEL_OP);
    // Catches a wrong order: if the key trigger fired before the pending one, the first press
    // would end in 12 and not in 10.
    flow.transition(109, CEvents::KEY_PRESSED, 12);
    start();
    Game::trigger(5);
    EXPECT_EQ(Game::_keyPressed(1000), 1);
    EXPECT_EQ(Game::_currentState, 10) << "the pending trigger took the press";
    EXPECT_EQ(Game::_keyPressed(1000), 1);
    EXPECT_EQ(Game::_currentState, 11);
    EXPECT_EQ(Game::_keyPressed(0), 0) << "key code 0 is no key";
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
}

TEST_F(KeyInputTest, TheCanvasHandsItsKeysToTheGame) {
    start();
    com::tallowmere::memory::Reference<defaultpkg::AppCanvas> canvas = new defaultpkg::AppCanvas();
    canvas->keyPressed('*');
    canvas->keyPressed('7');
    EXPECT_EQ(Game::_cheatCode, 0x7);
    EXPECT_TRUE(held('7'));
    Game::tick();
    canvas->keyReleased('7');
    EXPECT_FALSE(held('7'));
}

// Each digit moves the code up four bits, so 1, 2, 9 reads as 0x129.
TEST_F(KeyInputTest, DigitsCollectAsNibblesAndTheStarClearsThem) {
    start();
    for (int key : {'*', '1', '2', '9'}) Game::_keyPressed(key);
    EXPECT_EQ(Game::_cheatCode, 0x129);
    Game::_keyPressed('*');
    Game::_keyPressed('4');
    EXPECT_EQ(Game::_cheatCode, 0x4);
}

// The answer is the press time, negated while the action has to wait. With a delay of 800, a press
// at 1000 still held gives -1000 at 1799 and 1000 at 1800; a release at 1200 keeps it negative
// even at 2000.
TEST_F(KeyInputTest, ADelayedKeyActionAnswersANewPressOrALongHold) {
    start();
    struct Case {
        int pressTime, releaseTime, now, pressSeen, expected;
    };
    const Case cases[] = {
        {1000, 0, 1100, 900, 1000},     // a newer press
        {1000, 0, 1799, 1000, -1000},   // held, not long enough
        {1000, 0, 1800, 1000, 1000},    // held for the delay
        {1000, 1200, 2000, 1000, -1000} // let go since
    };
    for (const Case& c : cases) {
        Game::_lastKeyPressTime = c.pressTime;
        Game::_lastKeyReleaseTime = c.releaseTime;
        at(c.now);
        EXPECT_EQ(Game::shouldDoDelayedKeyDrivenAction(c.pressSeen, 800), c.expected) << c.now;
    }
    EXPECT_EQ(Game::getDeltaY(4), 1);
    EXPECT_EQ(Game::getDeltaY(1), -1);
    EXPECT_EQ(Game::getDeltaY(5), 0);
}

} // namespace
