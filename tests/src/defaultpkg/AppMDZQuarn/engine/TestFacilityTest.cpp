/*
 * Types codes into collectCheatKey() one character at a time and checks the Game fields they
 * change. A star starts a code, a hash ends it, and the digits between are read as hexadecimal, so
 * *2085# is 0x2085 = 8325. Game codes depend on a property that initCheats() picks up, while the
 * test mode and font checks work without it. Codes act on static fields, so the effect of one code
 * is still there when the next is typed.
 */
#include "FlowFixture.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"
#include "src/defaultpkg/TextFixture.h"

#include <string>

namespace {

using Codes = defaultpkg::quarn::TestFacilityCodes;

// Types a code as the keypad does, one character at a time.
void type(const std::string& keys) {
    for (char key : keys) Codes::collectCheatKey(key);
}

class TestFacilityTest : public EngineFixture {
protected:
    // The file is written first so that the property is in place before the new Game and
    // initCheats() can look for it.
    void enableCheatsAs(const std::string& line) {
        writeBundleFile("vuvivoroz.cfg", "MIDlet-Version: 1.0.0\n" + line);
        Game::Instance = new Game();
        Codes::initCheats();
    }
    void TearDown() override {
        // Instance is static and would otherwise carry this test's Game into the next one.
        Game::Instance = nullptr;
        EngineFixture::TearDown();
    }
};

// Spaces around the value are ignored, but its case is not: "true" leaves the game codes off.
TEST_F(TestFacilityTest, GameCodesNeedTheExactPropertyWhileTheChecksAlwaysWork) {
    struct Case {
        std::string line;
        bool enabled;
    } cases[] = {
        {"Enable-Cheats: TRUE\n", true},
        {"Enable-Cheats:   TRUE  \n", true},
        {"Enable-Cheats: true\n", false},
        {"Enable-Cheats: FALSE\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        enableCheatsAs(c.line);
        Game::debug_showLevelNumber = false;
        Game::cheatsUsed = false;
        type("*2085#"); // 8325: toggles the maze numbers
        EXPECT_EQ(Game::debug_showLevelNumber, c.enabled) << c.line;
        EXPECT_EQ(Game::cheatsUsed, c.enabled) << c.line;

        // Test mode is not reset between rows, so each row compares with the value it found.
        bool wasOn = static_cast<bool>(Game::_testModeOverHead);
        type("*878#");
        EXPECT_NE(static_cast<bool>(Game::_testModeOverHead), wasOn) << c.line;
    }
}

TEST_F(TestFacilityTest, OnlyAStartedCodeMatchesAndAnEmptyOneIsDropped) {
    enableCheatsAs("Enable-Cheats: TRUE\n");
    type("*#");
    EXPECT_EQ(Game::_cheatCode, -1);
    EXPECT_FALSE(Game::cheatsUsed);
    type("2085#"); // without the star the code is negative
    EXPECT_FALSE(Game::debug_showLevelNumber);
    type("*9999#"); // not a code
    EXPECT_FALSE(Game::cheatsUsed);
    type("*4041#"); // 16449 is one above the knock-out code
    EXPECT_FALSE(Game::cheatsUsed);

    // The order matters for the first two rows: chasers are switched off and then on again, so the
    // second row sees a real change.
    struct Case {
        const char* keys;
        bool* flag;
        bool after;
    } switches[] = {
        {"*8051#", &Game::debug_allowChasers, false},        // 32849
        {"*6071#", &Game::debug_allowChasers, true},         // 24689
        {"*4109#", &Game::debug_showMaze, true},             // 16649
        {"*7015#", &Game::debug_hideSurroundingTiles, true}, // 28693
        {"*3159#", &Game::debug_allowLevelTransform, false}, // 12633
    };
    for (const Case& c : switches) {
        type(c.keys);
        EXPECT_EQ(*c.flag, c.after) << c.keys;
    }
    EXPECT_TRUE(Game::cheatsUsed);
    EXPECT_EQ(Game::_cheatCode, -1);
}

TEST_F(TestFacilityTest, RankCodesAddCountedEntriesFromTheNewestTotal) {
    enableCheatsAs("Enable-Cheats: TRUE\n");
    Game::rankHistory_add(100, 200, 301, false, true); // total 601
    int counted = Game::rankHistory_count;
    // The new total is split into three equal parts, rounded down. 601 - 500 = 101 gives 33 each,
    // and the next row starts from 3 * 33 = 99, where subtracting 500 stops at 0. The last two
    // rows ignore the newest total and land just below and just above the unlock rank.
    struct Case {
        const char* keys;
        int each;
    } cases[] = {
        {"*5807#", 33},                                        // 22535: 601 - 500
        {"*5807#", 0},                                         // at least 0
        {"*4809#", 166},                                       // 18441: 0 + 500
        {"*4807#", 199},                                       // 18439: 498 + 100
        {"*3904#", (Game::RANK_TO_UNLOCK_LEVELS[2] - 10) / 3}, // 14596
        {"*5291#", Game::RANK_TO_UNLOCK_LEVELS[2] / 3 + 2},    // 21137
    };
    for (const Case& c : cases) {
        type(c.keys);
        int newest = Game::rankHistory_current;
        EXPECT_EQ(Game::rankHistoryGreen[newest], c.each) << c.keys;
        EXPECT_EQ(Game::rankHistoryOrange[newest], c.each) << c.keys;
    }
    EXPECT_EQ(Game::rankHistory_count, counted + 6);
}

// *7109# moves the page by one and *7105# moves it back by one, so 1 + 1 - 1 leaves 1.
TEST_F(TestFacilityTest, TheFontOffsetCodesMoveThePageAndTestModeShowsItsBanner) {
    type("*7109#");
    type("*7109#");
    type("*7105#");
    EXPECT_EQ(Game::_fontCheckYOffset, 1);
    Game::_clock->_time = 4000;
    type("*878#");
    EXPECT_EQ(Game::_testModeToggleTime, 4000);
    EXPECT_TRUE(Game::_fullRepaintInternal);
    EXPECT_EQ(Game::_testModeOverHead.length(), 2048);
    type("*878#");
    EXPECT_FALSE(Game::_testModeOverHead);
}

class FontCheckTest : public glorp_test::TextFixture {};

TEST_F(FontCheckTest, SevenCodesShowFontsZeroToFiveThenCloseAndAnEighthStartsAgain) {
    for (int f = 0; f <= 5; ++f)
        if (!Game::_fonts[f]) Game::_fonts[f] = Game::_fonts[0];
    for (int expected : {0, 1, 2, 3, 4, 5}) {
        // A value other than 0, so that the reset by the code can be seen.
        Game::_fontCheckYOffset = 3;
        type("*366#");
        EXPECT_EQ(Game::_fontToCheck, expected);
        EXPECT_EQ(Game::_fontCheckYOffset, 0);
        ASSERT_TRUE(Game::_fontCheckString);
    }
    type("*366#");
    EXPECT_EQ(Game::_fontToCheck, -1);
    EXPECT_FALSE(Game::_fontCheckString);
    type("*366#");
    EXPECT_EQ(Game::_fontToCheck, 0);
}

} // namespace
