/*
 * Drives the menu, help, house choice and keeper comment screens through painted frames and checks
 * the trigger they post, the page or difficulty they leave and the pixels they draw. Timers and
 * taps take effect while a frame is painted, so a typical case enters a state, sets the clock,
 * clears _lastTrigger, paints or taps, and then reads the result. The screens share the game's
 * static fields, which the fixture resets before each test and which table-driven tests reset
 * again between cases. Some tests call a helper such as the page offset or the keeper's placement
 * directly, without a frame.
 */
#include "MenuScreenFixture.h"

#include <cctype>
#include <set>
#include <sstream>

namespace {

using glorp_test::MenuScreenFixture;
using Game = defaultpkg::AppMDZQuarn;

// Written to _lastTrigger before a frame, so that whatever stands there afterwards was posted by
// that frame.
constexpr int NONE = -1;
constexpr int DONE = 69;
constexpr int PAGE_CHANGED = 58;
// Stands in command slot 0 for every test here; a tap that a screen accepts as its main action
// posts it.
constexpr int PRIMARY = 7;
// Put in command slot 2 by the tutorial test alone, to tell closing from the primary command.
constexpr int CLOSING = 9;
constexpr int CARD_X = 512; // a point inside the page zone
constexpr int CARD_Y = 300;
// First of seven string ids, 320 to 326, which the commands 1 to 7 take as their labels.
constexpr int LABELS = 320; // words of the test's own menus

class MenuScreens : public MenuScreenFixture {
protected:
    // The text boxes and commands have to be named before start(), which writes the flow into the
    // database files and loads the game from them; a change made later would not reach the game.
    // What follows start() sets static fields that an earlier test may have left changed.
    void SetUp() override {
        MenuScreenFixture::SetUp();
        for (int state : {2, 3, 62, 63, 66, 101, 7, 108, 6, 8, 77}) textBoxIn(state, 0);
        for (int state : {20, 21, 22, 24, 25, 26, 27, 28, 41, 42, 46, 95, 10, 16, 18, 19, 80, 88, 40})
            textBoxIn(state, 4);
        for (int i = 0; i < 7; ++i) flow.commands[i + 1] = {5, LABELS + i};
        start();
        buildRoom();
        Game::gameState = 0;
        Game::selectedPage = 0;
        // -1 means that no page is on its way out; any page number here would make a paged screen
        // draw a turn.
        Game::selectedPagePrev = -1;
        Game::isFirstHelpMenu = false;
        Game::easyMode = false;
        Game::mainMenu_selectedItem = Game::defineElement(420, 300, 184, 60);
        Game::mainMenu_selectedItemAnimate = false;
        Game::backFromMessageBox = false;
        Game::comment_character = 0;
        Game::comment_stringId = 0;
        Game::lastCommentSoundTime = -1;
        Game::rankHistoryTotalMax = 0;
        // With the difficulty equal to its original, the slider has one step of room upwards and
        // one down to 0.
        for (int kind = 0; kind < 3; ++kind) {
            Game::building_difficulty[kind] = 1;
            Game::building_difficultyOriginal[kind] = 1;
            Game::building_levelCount[kind] = 3;
        }
        Game::building_diffChangeTime = -1;
        // Marks the bar's explanation as already given, so that a slider change posts nothing
        // unless a test clears this first.
        Game::building_orangeBarHelpDisplayed = true;
        Game::building_displayOrangeBarHelp = false;
        // The other slots keep the EMPTY that start() gave them.
        Game::_currentCommands[0] = PRIMARY;
    }
    // The in-game screens draw the room of a building behind them.
    static void buildRoom() {
        // The type, difficulties and seed are set before initRoom() builds from them; the fixed
        // seed is there to give each test the same room.
        Game::hook_initialize();
        Game::building_type = 0;
        for (int kind = 0; kind < 3; ++kind) Game::building_difficulty[kind] = 1;
        Game::building_seed = 5150;
        Game::wipeState();
        Game::initRoom();
    }
    // Paints one frame of a state at the given time in state and returns what that frame posted,
    // or NONE.
    int postedAt(int state, int ms) {
        enterState(state, 1000, u"A few words.");
        at(ms);
        Game::_lastTrigger = NONE;
        paintFrame();
        return Game::_lastTrigger;
    }
};

// Every timed screen moves on only once its time is strictly past.
// A desktop game played with the mouse: every text that asks for a press and
// a lift calls it a click, so the tutorial, the help and the keepers agree.
TEST_F(MenuScreens, EveryTextCallsThePlayersPressAClick) {
    // Compared with whole words, so that a word which merely contains "tap" is not caught.
    const std::set<std::string> otherVerbs = {"tap",   "taps",    "tapped",  "tapping",
                                              "touch", "touches", "touching"};
    int clicks = 0;
    for (int id = 0; id < Game::_loadedStrings->length; ++id) {
        // Ids that the words file does not fill stay null.
        if (Game::_loadedStrings[id] == nullptr) continue;
        std::string text, letters;
        for (int i = 0; i < Game::_loadedStrings[id]->length(); ++i) {
            // Seven bits are enough to find English words; a symbol such as U+F106 becomes 0x06,
            // which is no letter and so parts words like a space.
            char c = char(Game::_loadedStrings[id]->charAt(i) & 0x7F);
            text += c;
            // Punctuation turns into spaces, so "Tap," is read as the word "tap".
            letters += std::isalpha(static_cast<unsigned char>(c)) ? char(std::tolower(c)) : ' ';
        }
        std::istringstream words(letters);
        for (std::string word; words >> word;) {
            EXPECT_EQ(otherVerbs.count(word), 0u) << "string " << id << ": " << text;
            // Matching the start of the word counts "clicks" and "clicked" as well.
            if (word.rfind("click", 0) == 0) ++clicks;
        }
    }
    // Without this, a table with no strings loaded would pass.
    EXPECT_GT(clicks, 0);
}

// Each case pairs a state with the last millisecond at which it must still wait. State 100 at 500
// ms posts no DONE, at 501 ms it does, so a painter that compared with >= instead of > would fail
// here.
TEST_F(MenuScreens, TimedScreensPostDoneOnlyAfterTheirTime) {
    struct Case {
        int state, ms;
    };
    const Case cases[] = {
        {100, 500}, {104, 500}, {9, 200},  {11, 300}, {75, 200}, {98, 500}, {79, 200}, {76, 150}, {78, 150},
        {105, 100}, {83, 200},  {85, 200}, {86, 200}, {55, 500}, {1, 200},  {3, 200},  {60, 400}, {61, 200},
        {63, 200},  {12, 500},  {15, 100}, {10, 150}, {13, 150}, {16, 300}, {17, 300}, {20, 400}, {21, 200},
        {95, 500},  {23, 200},  {25, 400}, {26, 200}, {42, 200}, {81, 200}, {84, 200}, {46, 500}, {48, 500},
    };
    for (const Case& c : cases) {
        // State 15 shows a card leaving, so it needs a previous page that differs from page 0.
        if (c.state == 15) Game::selectedPagePrev = 1;
        EXPECT_NE(postedAt(c.state, c.ms), DONE) << c.state;
        EXPECT_EQ(postedAt(c.state, c.ms + 1), DONE) << c.state;
        // Put back, or the states after 15 would be painted in the middle of a page turn.
        Game::selectedPagePrev = -1;
    }
}

// Left alone, states 24, 27 and 28 post the primary command at 8001 ms. States 24 and 28 are also
// deaf to taps for their first 1000 ms, so that a tap meant for the screen before does not dismiss
// them, while 27, 18, 19 and 41 take one after 50 ms.
TEST_F(MenuScreens, CommentsMoveOnAfterEightSecondsAndTakeTapsWhenTheySay) {
    struct Case {
        int state, ms;
        bool tapped;
        int posted;
    };
    const Case cases[] = {
        {27, 8000, false, NONE},    {27, 8001, false, PRIMARY}, {27, 50, true, PRIMARY},
        {24, 8001, false, PRIMARY}, {24, 1000, true, NONE},     {24, 1001, true, PRIMARY},
        {28, 1000, true, NONE},     {28, 1001, true, PRIMARY},  {28, 8001, false, PRIMARY},
        {18, 50, true, PRIMARY},    {19, 50, true, PRIMARY},    {41, 50, true, PRIMARY},
    };
    for (const Case& c : cases) {
        enterState(c.state, 1000, u"Well done.");
        at(c.ms);
        Game::_lastTrigger = NONE;
        // A tap is two frames at the same clock time, the press and the release; the command comes
        // with the release.
        if (c.tapped)
            tap(600, 300);
        else
            paintFrame();
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.state << " at " << c.ms;
    }
}

// The old card's timer wins over a tap in the same frame.
TEST_F(MenuScreens, LeavingCardPostsDoneOverATapInTheSameFrame) {
    Game::selectedPage = 1;
    Game::selectedPagePrev = 0;
    enterState(15, 1000);
    // One past the 100 ms after which state 15 posts DONE, so the timer and the release fall in
    // the same frame.
    at(101);
    tap(CARD_X, CARD_Y);
    EXPECT_EQ(Game::_lastTrigger, DONE);
}

// moveSectionPage goes round at both ends: from page 0 of the three in state 2 back to 2, and from
// page 9 of the ten in state 62 on to 0. In states 29 and 63 it must leave the page, the previous
// page and the trigger alone.
TEST_F(MenuScreens, PageTurnsWrapAndOnlyInPagedStates) {
    struct Case {
        int state, page, delta, shown, previous, posted;
    };
    const Case cases[] = {
        {2, 0, -1, 2, 0, PAGE_CHANGED}, {62, 9, 1, 0, 9, PAGE_CHANGED}, {14, 1, 1, 2, 1, PAGE_CHANGED},
        {29, 1, 1, 1, -1, NONE},        {63, 1, 1, 1, -1, NONE},
    };
    for (const Case& c : cases) {
        // No frame is painted here, so the current state is all that the call needs; the entry
        // time and text box can stay as they were.
        Game::_currentState = c.state;
        Game::selectedPage = c.page;
        Game::selectedPagePrev = -1;
        Game::_lastTrigger = NONE;
        Game::moveSectionPage(c.delta);
        EXPECT_EQ(Game::selectedPage, c.shown) << c.state;
        EXPECT_EQ(Game::selectedPagePrev, c.previous) << c.state;
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.state;
    }
}

// A swipe of 55 px turns the page, never past an end; a shorter one does
// nothing, and a tap on the page takes the primary command.
TEST_F(MenuScreens, PagesTurnOnSwipesAndNeverPastTheirEnds) {
    struct Case {
        int state, page, dx, shown, posted;
    };
    // A finger moving left, with a negative dx, goes to the next page. Unlike moveSectionPage, a
    // swipe stops at the ends: 55 on page 0 and -80 on page 2 change nothing and post nothing, not
    // even the primary command.
    const Case cases[] = {
        {2, 0, -55, 1, PAGE_CHANGED}, {2, 0, -54, 0, NONE},          {2, 0, 55, 0, NONE},
        {2, 2, -80, 2, NONE},         {2, 2, 60, 1, PAGE_CHANGED},   {2, 1, 0, 1, PRIMARY},
        {62, 9, -55, 9, NONE},        {62, 4, -55, 5, PAGE_CHANGED}, {14, 0, -55, 1, PAGE_CHANGED},
        {14, 0, -54, 0, NONE},        {14, 2, -55, 2, NONE},         {14, 0, 55, 0, NONE},
    };
    // Enough to open the houses of state 14, so that no lock changes what a touch does there.
    Game::rankHistoryTotalMax = 1000;
    for (const Case& c : cases) {
        Game::selectedPage = c.page;
        Game::selectedPagePrev = -1;
        enterState(c.state, 1000, u"Page text.");
        at(500);
        Game::_lastTrigger = NONE;
        tap(CARD_X, CARD_Y, c.dx);
        EXPECT_EQ(Game::selectedPage, c.shown) << c.state << " " << c.page << " " << c.dx;
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.state << " " << c.page << " " << c.dx;
        EXPECT_EQ(Game::pointerPressX, Game::NO_POSITION) << "each release ends its touch";
    }
}

// The first page hears no tap until 1001 ms, while later pages hear one after 10 ms. The release
// may lie up to 9 px above or below the press; 10 px is no tap. On page 2, the last, a tap keeps
// the page and posts the command of slot 2.
TEST_F(MenuScreens, TheTutorialTurnsOnTapsAndItsLastPageCloses) {
    struct Case {
        int page, ms, dy, shown, posted;
    };
    const Case cases[] = {
        {0, 1000, 0, 0, NONE}, {0, 1001, 0, 1, PAGE_CHANGED}, {1, 10, 9, 2, PAGE_CHANGED},
        {1, 10, 10, 1, NONE},  {2, 10, 0, 2, CLOSING},        {2, 10, -9, 2, CLOSING},
    };
    Game::isFirstHelpMenu = true;
    Game::_currentCommands[1] = EMPTY;
    Game::_currentCommands[2] = CLOSING;
    for (const Case& c : cases) {
        Game::selectedPage = c.page;
        enterState(62, 1000, u"Drag Glorp.");
        at(c.ms);
        Game::_lastTrigger = NONE;
        tap(100, 700, 300, c.dy); // far sideways: only the vertical slack counts
        EXPECT_EQ(Game::selectedPage, c.shown) << c.page << " at " << c.ms;
        EXPECT_EQ(Game::_lastTrigger, c.posted) << c.page << " at " << c.ms;
    }
}

// The tutorial draws no arrows, so once a tap would be heard a line under
// its page says that a tap goes on, and on the last page that it starts the
// game; the help pages, which have arrows, say nothing there.
TEST_F(MenuScreens, TheTutorialSaysUnderItsPageThatATapGoesOn) {
    constexpr int BAND_TOP = 700, BAND_HEIGHT = 54, BAND_LEFT = 200, BAND_WIDTH = 624;
    // Paints one frame of state 62, as tutorial or as help, and returns the strip under the page
    // where the line appears.
    auto band = [&](bool tutorial, int page, int ms) {
        Game::isFirstHelpMenu = tutorial;
        Game::selectedPage = page;
        enterState(62, 1000, u"Drag Glorp.");
        at(ms);
        // The wallpaper has to stand at the same tick in every picture, or the comparisons would
        // find its movement and not the line.
        Game::wallPaperTick = 0;
        paintFrame();
        return pixels(BAND_LEFT, BAND_TOP, BAND_WIDTH, BAND_HEIGHT);
    };
    // Width in pixels from the first to the last column that differs between two strips; i %
    // BAND_WIDTH is the column of pixel i. Equal strips leave right at -1 and give 0.
    auto drawnWidth = [&](const std::vector<uint32_t>& shown, const std::vector<uint32_t>& plain) {
        int left = BAND_WIDTH, right = -1;
        for (size_t i = 0; i < shown.size(); ++i)
            if (shown[i] != plain[i]) {
                left = std::min(left, int(i % BAND_WIDTH));
                right = std::max(right, int(i % BAND_WIDTH));
            }
        return right < left ? 0 : right - left + 1;
    };
    // The help page is the ground to compare with, since it draws nothing in this strip.
    const std::vector<uint32_t> plain = band(false, 1, 10);
    EXPECT_EQ(band(true, 0, 1000), plain)
        << "the first page is not tapped away at once, and says nothing yet";
    const std::vector<uint32_t> turnOn = band(true, 0, 1001);
    EXPECT_EQ(band(true, 1, 10), turnOn);
    int hint = Game::stringWidth(defaultpkg::CFonts::TITLE,
                                 Game::_loadedStrings[defaultpkg::CStrings::TUTORIAL_TAP_ON]);
    // Letters need not fill the measured width to its edges, hence the 8 px of play.
    EXPECT_NEAR(drawnWidth(turnOn, plain), hint, 8);
    const std::vector<uint32_t> play = band(true, 2, 10);
    EXPECT_NE(play, turnOn);
    EXPECT_GT(drawnWidth(play, plain), 0);
    Game::isFirstHelpMenu = false;
}

// Turning to a later page sends the old one left, to an earlier page right. The way follows 1 -
// cos over a quarter turn in 200 ms: at 100 ms that is 1 - cos 45° = 0.293, or 299 of 1024 px.
// After 200 ms the offset stays a full screen width.
TEST_F(MenuScreens, TheLeftPageSlidesOutFasterAndFaster) {
    struct Case {
        int page, previous, ms, offset;
    };
    const Case cases[] = {
        {1, 0, 0, 0},        {1, 0, 100, -299}, {1, 0, 199, -1011}, {1, 0, 200, -1024},
        {1, 0, 5000, -1024}, {1, 2, 100, 299},  {1, 2, 200, 1024},
    };
    for (const Case& c : cases) {
        Game::selectedPage = c.page;
        Game::selectedPagePrev = c.previous;
        EXPECT_NEAR(Game::changePageOffset(c.ms), c.offset, 1) << c.ms;
    }
}

TEST_F(MenuScreens, TitlesCarryPageNumbersAndTheAboutPageItsVersion) {
    // Pages count from 0 and titles from 1, so page 2 must read as 3 of 10.
    Game::selectedPage = 2;
    EXPECT_NE(Game::getPageTitle_help()->indexOf(str(u"3")), -1);
    EXPECT_NE(Game::getPageTitle_help()->indexOf(str(u"10")), -1);
    Game::selectedPage = 0;
    Game::isFirstHelpMenu = true;
    auto tutorial = Game::getPageTitle_tutorial();
    EXPECT_NE(tutorial->indexOf(str(u"1")), -1);
    EXPECT_NE(tutorial->indexOf(str(u"3")), -1);
    auto about = Game::getAboutText(0);
    EXPECT_NE(about->indexOf(str(u"Not available")), -1) << "no version property";
    EXPECT_NE(about->indexOf(str(u"Glorpland 2")), -1);
    // A private-use character opens the text, and it has to survive the version being put in.
    EXPECT_EQ(about->charAt(0), u'\uF106');
    EXPECT_EQ(Game::getAboutText(2), Game::_loadedStrings[17]);
    // A page that does not exist gives null and not a neighbouring page's text.
    EXPECT_EQ(Game::getAboutText(-20), nullptr);
}

// The confirming text also leaves its id and itself in comment_stringId and comment_string, from
// which the keeper's screens take their face and words. The help text names the rank that opens
// the house, 750 for page 2, unless the orange bar's help is asked for, which comes first.
TEST_F(MenuScreens, ChoiceTextsNameTheRoomRankAndDifficulty) {
    Game::selectedPage = 1;
    Game::building_difficulty[1] = 3;
    Game::building_levelCount[1] = 4;
    auto confirm = Game::getTextForState_ChooseBuildingConfirm();
    EXPECT_EQ(Game::comment_stringId, 80);
    EXPECT_EQ(Game::comment_string, confirm);
    EXPECT_TRUE(confirm->equals(Game::getExpandedString(80, str(u"4"))));
    Game::selectedPage = 2;
    EXPECT_TRUE(Game::getTextForState_ChooseBuildingHelp()->equals(Game::getExpandedString(69, str(u"750"))));
    Game::building_displayOrangeBarHelp = true;
    EXPECT_EQ(Game::getTextForState_ChooseBuildingHelp(), Game::_loadedStrings[70]);
}

// Adds the choice screen, state 14, entered on page 0 with its three houses at difficulty 1. The
// button centres are screen coordinates, so they must move with the card if its place changes.
class Slider : public MenuScreens {
protected:
    void SetUp() override {
        MenuScreens::SetUp();
        enterState(14, 1000);
        at(500);
    }
    // The screen centres of the buttons, in the card at (139, 90).
    static constexpr int MINUS_X = 162 + 33;
    static constexpr int PLUS_X = 162 + 665;
    static constexpr int BUTTONS_Y = 596 + 55;
    // The pixels of a button's touch zone.
    static std::vector<uint32_t> buttonPixels(int x, int y) {
        // Matches the reach of a press: a release 54 px away no longer counts for the button.
        constexpr int REACH = 53;
        return pixels(x - REACH, y - REACH, 2 * REACH, 2 * REACH);
    }
};

// Levels stand 205 apart from 306 on; the last would be 306 + 4 * 205 = 1126 and is held at the
// full 1024.
TEST_F(Slider, LevelsStandAtTheirValues) {
    const int values[] = {306, 511, 716, 921, 1024};
    for (int level = 0; level < 5; ++level) EXPECT_EQ(Game::sliderValue(level), values[level]) << level;
}

TEST_F(Slider, ButtonsStepWithinReachAndTheFirstChangeExplainsTheBar) {
    // Undoes what SetUp marked as given, so that the first change posts 61 to bring up the
    // explanation.
    Game::building_orangeBarHelpDisplayed = false;
    tap(PLUS_X, BUTTONS_Y);
    EXPECT_EQ(Game::building_difficulty[0], 2);
    EXPECT_EQ(Game::_lastTrigger, 61);
    EXPECT_GE(Game::building_diffChangeTime, 0);
    Game::_lastTrigger = NONE;
    tap(PLUS_X, BUTTONS_Y);
    EXPECT_EQ(Game::building_difficulty[0], 2) << "one above the proposal at most";
    EXPECT_EQ(Game::_lastTrigger, NONE);
    // Three taps for two steps, from 2 to 0: the third finds the slider at its end and must change
    // nothing.
    tap(MINUS_X, BUTTONS_Y);
    tap(MINUS_X, BUTTONS_Y);
    tap(MINUS_X, BUTTONS_Y);
    EXPECT_EQ(Game::building_difficulty[0], 0);
    EXPECT_EQ(Game::_lastTrigger, NONE) << "later changes explain nothing";
    tap(PLUS_X, BUTTONS_Y, 54, 0);
    EXPECT_EQ(Game::building_difficulty[0], 0) << "a finger that wandered off its press";
}

// From difficulty 1, one tap on either button reaches an end, 2 or 0, where that button is spent.
// The frame that handles the release must still draw the button as it was before the press, and
// the change of look comes one frame later.
TEST_F(Slider, TheReleaseThatReachesAnEndStillShowsTheButtonItWasMadeOn) {
    for (int x : {PLUS_X, MINUS_X}) {
        Game::building_difficulty[0] = 1;
        // The bar eases toward its level over several frames; were it still moving, the pictures
        // could differ for that reason alone.
        for (int i = 0; i < 30; ++i) paintFrame(); // the bar settles
        std::vector<uint32_t> up = buttonPixels(x, BUTTONS_Y);
        touch(defaultpkg::quarn::PointerInput::PRESSED, x, BUTTONS_Y);
        paintFrame();
        touch(defaultpkg::quarn::PointerInput::RELEASED, x, BUTTONS_Y);
        paintFrame();
        std::vector<uint32_t> released = buttonPixels(x, BUTTONS_Y);
        touch(0, x, BUTTONS_Y);
        paintFrame();
        EXPECT_EQ(Game::building_difficulty[0], x == PLUS_X ? 2 : 0);
        EXPECT_TRUE(released == up) << x;
        EXPECT_FALSE(buttonPixels(x, BUTTONS_Y) == up) << x << ": the next frame shows it spent";
    }
}

TEST_F(Slider, IsHiddenInEasyModeAndOnALockedHouse) {
    for (bool easy : {true, false}) {
        Game::easyMode = easy;
        // Each round tests one reason alone: easy mode with the house open, then a locked house
        // without easy mode.
        Game::rankHistoryTotalMax = easy ? 1000 : 0;
        Game::selectedPage = 1;
        enterState(14, 1000);
        tap(PLUS_X, BUTTONS_Y);
        EXPECT_EQ(Game::building_difficulty[1], 1) << easy;
    }
}

// With a rank total of 0 the card of page 2 posts 60 instead of the primary command. Exactly 750
// opens it, so the bound itself counts as reached.
TEST_F(Slider, ALockedCardTapPostsItsOwnCommand) {
    Game::selectedPage = 2;
    enterState(14, 1000);
    tap(CARD_X, CARD_Y);
    EXPECT_EQ(Game::_lastTrigger, 60);
    Game::rankHistoryTotalMax = 750;
    tap(CARD_X, CARD_Y);
    EXPECT_EQ(Game::_lastTrigger, PRIMARY);
}

// A positive slide comes in over that many milliseconds, a negative one goes out, and 0 stands at
// once. Keeper and bubble mirror each other. Coming in over 200 ms, they are 256 px from rest at
// 100 ms with half the shade, 68 of 136; at 200 ms they are 63 px past rest, and from 201 ms they
// stand still. Going out, they stay 1024 px away once the time is over.
TEST_F(MenuScreens, TheKeeperAndBubbleSlideInPastRestAndOut) {
    struct Case {
        int t, slide, alpha, keeper, bubble;
    };
    const Case cases[] = {
        {0, 0, 136, -63, 63},     {1, 0, 136, 0, 0},           {0, 200, 0, 1024, -1024},
        {200, 200, 136, -63, 63}, {201, 200, 136, 0, 0},       {100, 200, 68, 256, -256},
        {0, -200, 136, 0, 0},     {200, -200, 0, 1024, -1024}, {9999, -200, 0, 1024, -1024},
    };
    for (const Case& c : cases) {
        auto p = Game::placement(c.t, c.t, c.slide);
        EXPECT_EQ(p.alpha, c.alpha) << c.t << " " << c.slide;
        EXPECT_NEAR(p.keeperDx, c.keeper, 2) << c.t << " " << c.slide;
        EXPECT_NEAR(p.bubbleDx, c.bubble, 2) << c.t << " " << c.slide;
    }
}

// For keeper 3 the text's id picks the frame and the 0 passed in does not: 187 gives 2, 186 gives
// 1. A character number outside the known ones falls back to keeper 1, who shows the frame passed
// in.
TEST_F(MenuScreens, TheOwlsFaceFollowsHisWordsAndAStrayKeeperIsTheHare) {
    Game::comment_character = 3;
    for (auto [id, frame] : {std::pair{187, 2}, {188, 2}, {174, 0}, {177, 0}, {190, 0}, {186, 1}}) {
        Game::comment_stringId = id;
        EXPECT_EQ(Game::keeperFrame(0), frame) << id;
    }
    Game::comment_character = -4;
    EXPECT_EQ(Game::keeper(), 1);
    EXPECT_EQ(Game::keeperFrame(2), 2);
}

// The keeper's face after a building follows the rating that keeper cares for.
TEST_F(MenuScreens, AKeepersVoiceSoundsOnceInAMoodAndNotInABusyFrame) {
    Game::comment_character = 1;
    Game::building_ratingSpeed = 4;
    enterState(24, 1000, u"Quick!");
    // 17 counts as a busy frame and 16 does not, so these two values pin the limit.
    Game::_accumulator = 17;
    paintFrame();
    EXPECT_EQ(Game::lastCommentSoundTime, -1) << "a busy frame stays silent";
    Game::_accumulator = 16;
    Game::tickNumber = 50;
    paintFrame();
    EXPECT_EQ(Game::lastCommentSoundTime, 50);
    EXPECT_EQ(Game::lastCommentSoundCharacter, 1);
    EXPECT_EQ(Game::lastCommentSoundCharacterExpression, 0) << "happy";
    Game::tickNumber = 60;
    paintFrame();
    // Ten ticks later in the same mood nothing sounds, and the time of the last sound stays at 50.
    EXPECT_EQ(Game::lastCommentSoundTime, 50);
    // Keeper 1 goes by the speed rating: 4 gives expression 0 and 0 gives expression 2. The
    // changed expression lets him speak at once, without waiting for the old sound to age.
    Game::building_ratingSpeed = 0;
    paintFrame();
    EXPECT_EQ(Game::lastCommentSoundTime, 60) << "a new mood speaks again";
    EXPECT_EQ(Game::lastCommentSoundCharacterExpression, 2);
    // 909 ticks after the last sound he speaks again, even though his mood is the same.
    Game::tickNumber = 60 + 909;
    paintFrame();
    EXPECT_EQ(Game::lastCommentSoundTime, 969);
}

// Painting the frame round the item writes e_temp, so a marker value put there beforehand tells
// whether it was drawn. It is drawn up to 199 ms and gone at 200; with the animation switched off
// it is missing even at 0 ms.
TEST_F(MenuScreens, TheMainMenuFrameShrinksBackOntoItsItem) {
    constexpr int64_t UNTOUCHED = 12345;
    Game::mainMenu_selectedItemAnimate = true;
    for (auto [ms, framed] : {std::pair{0, true}, {199, true}, {200, false}}) {
        enterState(29, 1000);
        at(ms);
        Game::e_temp = UNTOUCHED;
        paintFrame();
        EXPECT_EQ(Game::e_temp != UNTOUCHED, framed) << ms;
    }
    Game::mainMenu_selectedItemAnimate = false;
    enterState(29, 1000);
    Game::e_temp = UNTOUCHED;
    paintFrame();
    EXPECT_EQ(Game::e_temp, UNTOUCHED);
}

// An item that is not open yet shares the open items' bar, so its lettering
// alone must say so: it sinks into the bar, where an open item's stands out.
TEST_F(MenuScreens, AnItemNotOpenYetIsLetteredIntoItsBar) {
    using defaultpkg::List;
    const int types[] = {List::ACTIVE, List::INACTIVE_OTHER, List::ACTIVE};
    for (int i = 0; i < 3; ++i)
        Game::_lists[Game::MAIN_MENU_LIST]->addItem(i, types[i], 1 + i, str(u"Rankings"));
    // No item is selected, so a highlight cannot add to the contrast measured below.
    Game::_lists[Game::MAIN_MENU_LIST]->setSelectedItem(-1);
    enterState(Game::MAIN_MENU_LIST, 1000);
    at(900);
    paintFrame();
    paintFrame();
    int item = Game::elementHeight(Game::listItemElements[Game::MAIN_MENU_LAYOUT][Game::ITEM_SLOT]);
    // Contrast of one item's lettering: the span between the darkest and the lightest grey in a
    // window over the middle of its bar. The window moves down by one item height for each i,
    // starting from where the list placed its first item.
    auto lettering = [&](int i) {
        int top = Game::listItemsOffset + i * item;
        int low = 255, high = 0;
        for (int y = top + 22; y < top + 40; ++y)
            for (int x = 440; x < 584; ++x) {
                uint32_t p = pixel(x, y);
                // Weighs red, green and blue as 3, 6 and 1 tenths, close to how bright they look.
                int grey = (int((p >> 16) & 0xFF) * 3 + int((p >> 8) & 0xFF) * 6 + int(p & 0xFF)) / 10;
                low = std::min(low, grey);
                high = std::max(high, grey);
            }
        return high - low;
    };
    savePicture("main-menu-item-not-open");
    EXPECT_GT(lettering(0), 150);
    EXPECT_GT(lettering(2), 150);
    EXPECT_LT(lettering(1), lettering(0) / 2) << "open " << lettering(0) << ", not open " << lettering(1);
    Game::_lists[Game::MAIN_MENU_LIST]->clear();
}

// The items stand centred unless that would put them under the game's
// title; then they move down just clear of it, and still end on the screen.
TEST_F(MenuScreens, TheMainMenuItemsStandClearOfTheTitle) {
    int foot = Game::menuTitleFoot();
    // With no picture loaded, the foot would be just the title's top plus the clearance, and the
    // checks below would prove nothing about the title.
    ASSERT_GT(foot, Game::MENU_TITLE_TOP + Game::MENU_TITLE_CLEARANCE) << "the title has no picture";
    int item = Game::elementHeight(Game::listItemElements[Game::MAIN_MENU_LAYOUT][Game::ITEM_SLOT]);
    for (int count : {3, 6, 7, 9}) {
        Game::_lists[Game::MAIN_MENU_LIST]->clear();
        // Commands 1 to 7 are the ones SetUp defines, so a longer list uses them again from 1.
        for (int i = 0; i < count; ++i)
            Game::_lists[Game::MAIN_MENU_LIST]->addItem(i, 0, 1 + i % 7, str(u"Item"));
        enterState(Game::MAIN_MENU_LIST, 1000);
        at(900);
        paintFrame(); // the list measures its items as it paints them
        paintFrame();
        int top = Game::listItemsOffset;
        // Each further item lifts the centred top by half an item, until the title's foot is the
        // lower of the two and takes over.
        EXPECT_EQ(top, std::max((Game::SCREEN_H - count * item) / 2, foot)) << count;
        EXPECT_LE(top + count * item, Game::SCREEN_H) << count;
    }
    Game::_lists[Game::MAIN_MENU_LIST]->clear();
}

// At 800 ms the request still stands, at 801 it is used up. The main menu, state 29, then queues
// track 48, while the pause menu, state 5, drops the request without queuing anything, so the
// music does not start later either.
TEST_F(MenuScreens, MenuMusicStartsAfterEightHundredMillisecondsButNotInThePause) {
    for (int state : {29, 5}) {
        Game::shouldStartMenuMusic = true;
        Game::_currentMusic = -1;
        Game::_nextMusic = -1;
        enterState(state, 1000);
        at(800);
        Game::paintMenuBackground();
        EXPECT_TRUE(Game::shouldStartMenuMusic) << state;
        at(801);
        Game::paintMenuBackground();
        EXPECT_FALSE(Game::shouldStartMenuMusic) << state;
        EXPECT_EQ(Game::_nextMusic, state == 29 ? 48 : -1) << state;
    }
}

// A comment at rest darkens whatever stands behind it.
TEST_F(MenuScreens, ACommentAtRestDarkensTheScreen) {
    // Both pictures need the same wallpaper tick, since the second is checked against the first
    // pixel by colour channel.
    Game::wallPaperTick = 0;
    enterState(4, 1000);
    paintFrame();
    uint32_t light = pixel(20, 20);
    enterState(80, 1000, u"Help words.");
    at(500);
    Game::wallPaperTick = 0;
    paintFrame();
    uint32_t dark = pixel(20, 20);
    for (int shift : {0, 8, 16}) {
        int before = int(light >> shift & 0xFF), after = int(dark >> shift & 0xFF);
        // Black at alpha 136 leaves 119 of 255 parts: a channel of 200 comes out at 93. The 3
        // allows for rounding in the blend.
        EXPECT_NEAR(after, before * (255 - 136) / 255, 3) << shift;
    }
}

// Pictures of the menu-side screens at rest, for looking at.
TEST_F(MenuScreens, PicturesOfEachScreen) {
    const char16_t* labels[] = {u"Play", u"Options", u"Help", u"About", u"Music", u"Sound effects", u"Back"};
    // Replaces the words of the seven commands, so the pictures show real labels.
    for (int i = 0; i < 7; ++i) Game::_loadedStrings[LABELS + i] = str(labels[i]);
    // Fills a state's list with count items from command first on, which counts from 1: first 5
    // and count 3 give Music, Sound effects and Back.
    auto fill = [](int state, int first, int count) {
        Game::_lists[state]->clear();
        for (int i = 0; i < count; ++i)
            Game::_lists[state]->addItem(i, 0, first + i, Game::_loadedStrings[LABELS + first - 1 + i]);
    };
    fill(29, 1, 4);
    fill(4, 5, 3);
    fill(5, 5, 3);
    struct Shot {
        int state, ms, page;
        const char* name;
        com::tallowmere::memory::Reference<java::lang::String> text;
    };
    Game::rankHistoryTotalMax = 300;
    Game::comment_character = 1;
    Game::selectedPage = 1;
    // Called for what it leaves behind: it sets comment_string for page 1, which the table below
    // reads for state 18 while it is being built.
    Game::getTextForState_ChooseBuildingConfirm();
    Game::building_ratingOrange = 4;
    const Shot shots[] = {
        {29, 900, 0, "menu-main", nullptr},
        {4, 900, 0, "menu-options", nullptr},
        {2, 900, 0, "menu-about", Game::getAboutText(0)},
        {62, 900, 3, "menu-help", Game::_loadedStrings[277]},
        {3, 100, 1, "menu-about-turning", Game::getAboutText(1)},
        {14, 900, 0, "menu-choice-green", nullptr},
        {14, 900, 1, "menu-choice-blue", nullptr},
        {14, 900, 2, "menu-choice-orange-locked", nullptr},
        {18, 900, 1, "menu-choice-confirm", Game::comment_string},
        {80, 900, 0, "menu-options-help", Game::_loadedStrings[71]},
        {76, 75, 0, "menu-reset-shrinking", nullptr},
        {108, 900, 0, "menu-start-up-alert", Game::_loadedStrings[19]},
    };
    for (const Shot& shot : shots) {
        Game::selectedPage = shot.page;
        // Page 0 gets -1, so nothing turns; page 1 gets 0, which lets state 3 be caught halfway
        // through its turn.
        Game::selectedPagePrev = shot.page - 1;
        enterState(shot.state, 1000, shot.text);
        // The slider eases toward its level over a few frames.
        for (int ms = shot.ms - 100; ms <= shot.ms; ms += 33) {
            // Four frames end just short of the wanted time: 900 gives 800, 833, 866 and 899. For
            // 75 the first would be -25, before the state was entered, and is held at 0.
            at(std::max(ms, 0));
            paintFrame();
        }
        savePicture(shot.name);
    }
    // The remaining pictures are taken as if in a running game, with the room that SetUp built.
    Game::gameState = 1;
    Game::comment_string = Game::_loadedStrings[151];
    for (auto [state, name] :
         {std::pair{24, "menu-comment-after-building"}, {5, "menu-pause"}, {40, "menu-abandon"}}) {
        enterState(state, 1000, Game::comment_string);
        at(900);
        paintFrame();
        savePicture(name);
    }
}

} // namespace
