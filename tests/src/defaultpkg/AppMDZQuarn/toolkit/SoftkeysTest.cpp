/*
 * Checks which command each softkey takes, when a press posts it, how the bars slide in and where
 * the title line sits. The game keeps slots, trigger and state times in static fields, so tests
 * set these first and then read the result from a return value, the trigger or the drawn pixels.
 */
#include "src/defaultpkg/TextFixture.h"

namespace {

using Game = defaultpkg::AppMDZQuarn;
using java::lang::String;

constexpr int EMPTY = defaultpkg::CCommands::NONE;

class SoftkeysTest : public glorp_test::TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        Game::_currentCommands = defaultpkg::quarn::newArray<int>(Game::COMMAND_SLOT_COUNT);
        // Stands for no command posted; the cases below expect it back when a press is ignored.
        Game::_lastTrigger = -1;
    }
    void TearDown() override {
        // The slots are static and would otherwise outlive the fixture and reach the next test.
        Game::_currentCommands = nullptr;
        TextFixture::TearDown();
    }
};

// The primary key takes slot 0 and falls back to slot 4, the secondary takes slot 1 and falls back
// to slot 2. Slots 3 and 5 hold 0 throughout and are not picked even when the others are empty.
TEST_F(SoftkeysTest, EmptySlotsFallBackToTheirAlternatives) {
    struct Case {
        int slots[6];
        int primary, secondary;
    };
    const Case cases[] = {
        {{3, 7, 8, 0, 9, 0}, 3, 7},
        {{EMPTY, EMPTY, 8, 0, 9, 0}, 9, 8},
        {{EMPTY, EMPTY, EMPTY, 0, EMPTY, 0}, EMPTY, EMPTY},
    };
    for (const Case& c : cases) {
        for (int slot = 0; slot < 6; ++slot) Game::_currentCommands[slot] = c.slots[slot];
        EXPECT_EQ(Game::primaryCommand(), c.primary);
        EXPECT_EQ(Game::secondaryCommand(), c.secondary);
    }
    EXPECT_EQ(Game::commandLabel(EMPTY), nullptr);
}

TEST_F(SoftkeysTest, OnlyAnActivatedLiveSoftkeyWithACommandPosts) {
    struct Case {
        int pointer, command;
        bool inactive;
        int trigger;
    };
    const Case cases[] = {
        {Game::SHOW_PRESSED | Game::ACTIVATE, 12, false, 12},
        {Game::SHOW_PRESSED, 12, false, -1},
        {Game::ACTIVATE, 12, true, -1},
        {Game::ACTIVATE, EMPTY, false, -1}, // an empty slot must not page a text box
    };
    for (const Case& c : cases) {
        Game::_lastTrigger = -1;
        Game::postSoftkey(c.pointer, c.command, c.inactive);
        EXPECT_EQ(Game::_lastTrigger, c.trigger) << c.pointer << " " << c.command;
    }
}

TEST_F(SoftkeysTest, BarsRiseIntoPlaceDuringTheFirst200ms) {
    struct Case {
        int elapsed, timeoutAfter, offset;
    };
    const Case cases[] = {
        {0, 100000, 92},  {100, 100000, 27}, {199, 100000, 1},
        {200, 100000, 0}, {5000, 100000, 0}, {5000, 100, 27}, // time in state stops at the state's timeout
    };
    // The clock stays put and the entry time is moved back instead. In the last case the timeout
    // stops the count at 100 ms, hence the same 27 as after a real 100 ms.
    int now = Game::_clock->getTime();
    for (const Case& c : cases) {
        Game::_entryTime = now - c.elapsed;
        Game::_timeout = Game::_entryTime + c.timeoutAfter;
        EXPECT_EQ(Game::softkeySlideOffset(), c.offset) << c.elapsed;
    }
    // Lifts the timeout of the last case, so the full 5000 ms count and the slide is over.
    Game::_timeout = now + 100000;
    EXPECT_EQ(Game::softkeyDy(true), -170);
    EXPECT_EQ(Game::softkeyDy(false), -100);
    EXPECT_EQ(Game::softkeyDx(true), -50);
}

TEST_F(SoftkeysTest, TitleLineIsCentredInItsRowAndNullDrawsNothing) {
    // Has to come first, since the title drawn later lights the same rows.
    Game::paintTitleBarByTheme(nullptr, 0, 0);
    drawPending();
    EXPECT_TRUE(litBox(0, 0, WIDTH, 120).empty());

    Game::paintTitleBarByTheme(str(u"Options"), 0, 40);
    drawPending();
    savePicture("title_line");
    Box ink = litBox(0, 0, WIDTH, 160);
    ASSERT_FALSE(ink.empty());
    // The line spans x 4..1020 and y 50..102 when placed 40 px down.
    EXPECT_GE(ink.top, 50);
    EXPECT_LE(ink.bottom, 102);
    EXPECT_NEAR((ink.left + ink.right) / 2, 512, 3);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 76, 6);
    // The ink must stay far narrower than the row, so the text is centred and not stretched.
    EXPECT_LT(ink.right - ink.left, 300);
}

} // namespace
