/*
 * Checks the rules of the play screen one by one: small helpers against tables of cases, and
 * sorting, effects, timers and triggers on a started room. PlayScreens begins each of its tests in
 * state 33 of a two-maze room; the tests then overwrite static fields of Game, set the clocks by
 * hand and call a helper or paint a frame. The paint calls matter for more than the pixels: they
 * are where effects end, banners sound and timed states post their triggers. Because the fields
 * are static, a test sets what it relies on itself.
 */
#include "PlayFixture.h"

#include <tuple>

namespace {

using glorp_test::PlayFixture;
using Game = defaultpkg::AppMDZQuarn;

// Sprite positions are fixed point with 4096 units to the pixel, so 162 pixels are stored as
// 663552.
constexpr int FIXED = 4096;
// The trigger the timed states post when their time is up. State 50 differs: it posts the command
// in slot 0.
constexpr int DONE = 69;

class PlayScreens : public PlayFixture {
protected:
    // The base has to run first, as it loads the database and images that a building needs. A
    // failed ASSERT here makes the test framework skip the test body.
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(startRoomOf(1, 2));
        enterState(33);
    }
};

// The arguments are the step into the cell and the step out of it, with y growing downward. The
// shape depends on the sides joined, not on the direction walked: going up then left and going
// right then down both join the left and bottom sides, so both give 268. A zero step in marks the
// start of a path and a zero step out its end; with both zero the piece is the start toward the
// left, 243.
TEST(PathPieces, EachStepJoinsTheSidesItCameInAndGoesOutBy) {
    struct Case {
        int dxIn, dyIn, dxOut, dyOut, shape;
    };
    const Case cases[] = {
        {0, 0, 0, -1, 228},  {0, 0, 1, 0, 233},  {0, 0, 0, 1, 238},  {0, 0, -1, 0, 243},  {0, 0, 0, 0, 243},
        {0, -1, 0, 0, 248},  {1, 0, 0, 0, 253},  {0, 1, 0, 0, 258},  {-1, 0, 0, 0, 263},  {0, -1, -1, 0, 268},
        {1, 0, 0, 1, 268},   {1, 0, 0, -1, 273}, {0, 1, -1, 0, 273}, {-1, 0, 0, -1, 278}, {0, 1, 1, 0, 278},
        {-1, 0, 0, 1, 283},  {0, -1, 1, 0, 283}, {1, 0, 1, 0, 288},  {-1, 0, -1, 0, 288}, {0, 1, 0, 1, 293},
        {0, -1, 0, -1, 293},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::pathShape(c.dxIn, c.dyIn, c.dxOut, c.dyOut), c.shape)
            << c.dxIn << "," << c.dyIn << " -> " << c.dxOut << "," << c.dyOut;
}

TEST_F(PlayScreens, ACellBeyondTheMazeHoldsNoCollectedMark) {
    // With a mark in all these entries, a lookup that merely computed an index would find one for
    // column 6 or row -1 as well. The false results below therefore show that the bounds, columns
    // 0 to 5 and rows 0 to 4, are checked first.
    for (int i = 0; i < 143; ++i) Game::mazeData[0][i] = u'c';
    EXPECT_TRUE(Game::isCollectedCell(0, 0, 0));
    EXPECT_TRUE(Game::isCollectedCell(0, 5, 4));
    for (auto [col, row] : {std::pair{-1, 0}, {6, 0}, {0, -1}, {0, 5}, {-1, -1}, {6, 4}})
        EXPECT_FALSE(Game::isCollectedCell(0, col, row)) << col << "," << row;
    // A trail that leaves the first maze upward draws its last piece toward row -1.
    Game::mc_pathTravelled[0][0] = Game::pathCell(2, 0);
    Game::mc_pathTravelled[0][1] = Game::pathCell(2, 0);
    Game::mc_pathTravelledLastCell[0] = 1;
    // Nothing is asserted afterwards: the call with row -1 as the next cell just has to come
    // through.
    Game::paintPath(0, g, Game::mc_pathTravelled[0], nullptr, 2, -1, 0, 1, 0, 0, false, 0, -1, -1, true);
}

// The share is remaining * 1024 / span held to 0 to 1024, so 90000 of 180000 gives 512, and an
// empty span gives 0. The products need 64 bits: forty minutes in, -2220000 * 1024 is below the
// smallest 32-bit integer and would wrap round to a positive share.
TEST(Meter, SharesStayOnTheBarLongAfterTheParTime) {
    constexpr int64_t scale = 180000;
    struct Case {
        int64_t remaining, span;
        int share;
    } cases[] = {{scale, scale, 1024},
                 {scale / 2, scale, 512},
                 {0, scale, 0},
                 {scale - 40LL * 60000, scale, 0}, // forty minutes in
                 {3LL * 60 * 60000, scale, 1024},
                 {-40LL * 60000, 2500, 0},
                 {100, 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Game::remainingShare(c.remaining, c.span), c.share) << c.remaining;
}

TEST_F(PlayScreens, TheEntryPipeSlidesInRestsAndLeaves) {
    // The threat flag selects the other timing, which the next test covers. It is kept per
    // building type, so each test sets it for itself.
    Game::LEVEL_MURK_THREAT[Game::building_type] = false;
    struct Case {
        int tick, offset;
    } cases[] = {{0, -270}, {20, 0}, {59, 0}, {60, 0}, {80, -270}};
    // The argument is the offset at which the pipe is out of sight. It slides in during the first
    // 20 ticks, rests until tick 60 and is gone again at tick 80. With 0 as the hidden offset
    // there is no way to travel, so the result stays 0.
    for (const Case& c : cases) {
        Game::gameTick = c.tick;
        EXPECT_EQ(Game::pipeOffset(-270), c.offset) << "tick " << c.tick;
        EXPECT_EQ(Game::pipeOffset(0), 0);
    }
    Game::gameTick = 10;
    // Midway just the range is checked, which leaves the curve of the slide free to change.
    int half = Game::pipeOffset(-270);
    EXPECT_GT(half, -270);
    EXPECT_LT(half, 0);
}

TEST_F(PlayScreens, ThePipeOfAThreatBuildingComesBackForTheFirstChaser) {
    Game::LEVEL_MURK_THREAT[Game::building_type] = true;
    int due = Game::chaserArrivalTime();
    // Tick 200 is long past the entry slide, so whatever moves the pipe now comes from the
    // chaser's arrival time.
    Game::gameTick = 200;
    Game::lastChaserCreationTime = -1;
    Game::gameClock->_time = due - 700; // before it is due the pipe is gone
    Game::restore_time = -1;
    EXPECT_EQ(Game::pipeOffset(-270), -270);
    Game::gameClock->_time = due;
    EXPECT_EQ(Game::pipeOffset(-270), 0);
    // Forty ticks of 33 ms, 1320 ms after the due time, the pipe has left again because no chaser
    // has come out.
    Game::gameClock->_time = due + 40 * 33;
    EXPECT_EQ(Game::pipeOffset(-270), -270);
    Game::lastChaserCreationTime = due;
    EXPECT_EQ(Game::pipeOffset(-270), 0) << "once a chaser is out the pipe stays";
}

TEST_F(PlayScreens, SpritesAreDrawnFromTheTopOfTheRoomDownAndKeepTheirOrderOnTies) {
    for (int i = 0; i < 588; ++i) Game::sprite_order[i] = -1;
    const int slots[] = {40, 41, 42, 43};
    const int ys[] = {3 * 54, 1 * 54, 3 * 54, 2 * 54};
    // The used entries land at 10, 13, 16 and 19. Sorting must pack them at the front, larger y
    // first, and leave the free -1 entries behind them. Slots 40 and 42 share y 162 and keep their
    // order, then come 43 at 108 and 41 at 54.
    for (int i = 0; i < 4; ++i) {
        Game::sprite_y[0][slots[i]] = ys[i] * FIXED;
        Game::sprite_order[10 + 3 * i] = slots[i]; // gaps of free entries between them
    }
    Game::sortSpriteOrder();
    EXPECT_EQ(Game::sprite_order[0], 40);
    EXPECT_EQ(Game::sprite_order[1], 42);
    EXPECT_EQ(Game::sprite_order[2], 43);
    EXPECT_EQ(Game::sprite_order[3], 41);
    for (int i = 4; i < 588; ++i) EXPECT_EQ(Game::sprite_order[i], -1) << i;
}

TEST_F(PlayScreens, AnEndedEffectLowersEveryCountItsStartRaised) {
    Game::emptyEffects();
    Game::gameTickAbsolute = 100;
    Game::fxCreateCoolMsg(241, str(u"Go"), 0, -1, 300, 0x3B839C);       // a short banner
    Game::fxCreateCoolMsg(248, str(u"Dead end"), 0, -1, 384, 0);        // stays
    Game::fxCreateCoolMsg(250, str(u"Later"), 5000, -1, 420, 0xF38701); // starts later
    // Takes the first used civilian slot from 18 to 33. civilian_setFree is given a cell, not a
    // slot, so the cell is looked up from it.
    int civilian = -1;
    for (int slot = 18; slot < 34 && civilian < 0; ++slot)
        if (Game::isInUse(0, slot)) civilian = slot;
    ASSERT_GE(civilian, 0);
    Game::civilian_setFree(0, Game::sprite_col[0][civilian], Game::sprite_row[0][civilian]);
    // Three banners and the burst make four effects. The burst is not a heavy one, so that count
    // equals the number of banners.
    EXPECT_EQ(Game::effectCount, 4);
    EXPECT_EQ(Game::heavyEffectCount, 3);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 3);

    // 2000 / 33 is 60 ticks, or 1980 ms of effect time. Moving the tick changes no count by
    // itself; paintFx ends what has run out.
    Game::gameTickAbsolute += 2000 / 33; // past the banner's 1.5 s and the burst's 264 ms
    g->_initElementStack();
    Game::paintFx(g);
    EXPECT_EQ(Game::effectCount, 2);
    EXPECT_EQ(Game::heavyEffectCount, 2);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 2);
    int texts = 0;
    for (int i = 0; i < 4; ++i) texts += Game::fxCoolMessageString[i] ? 1 : 0;
    EXPECT_EQ(texts, 2) << "the ended banner let go of its text";

    // About ten minutes on, the delayed banner has started and ended too, however long it was due
    // to run.
    Game::gameTickAbsolute += 600000 / 33;
    Game::paintFx(g);
    EXPECT_EQ(Game::effectCount, 1) << "only the dead-end banner stays";
    EXPECT_EQ(Game::fxCoolMessagesRunning, 1);

    Game::emptyEffects(); // ends the banner that stays as well
    EXPECT_EQ(Game::effectCount, 0);
    EXPECT_EQ(Game::heavyEffectCount, 0);
    EXPECT_EQ(Game::fxCoolMessagesRunning, 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Game::fxCoolMessageString[i]) << i;
    for (int slot = 0; slot < Game::EFFECT_SLOTS; ++slot)
        EXPECT_EQ(Game::fxType[slot], Game::FX_FREE) << slot;
}

// A banner sounds on the first frame that paints it, once, even when its
// font is missing and it cannot be drawn; a banner still to come is silent.
TEST_F(PlayScreens, ABannerSoundsOnItsFirstPaintedFrameOnly) {
    Game::emptyEffects();
    Game::gameTickAbsolute = 100;
    // The return value is the effect's slot. The fourth argument ends up in fxPar2 as the sound
    // still to be played, and -1 there means none is pending.
    int now = Game::fxCreateCoolMsg(241, str(u"Go"), 0, 12, 300, 0);
    int later = Game::fxCreateCoolMsg(250, str(u"Later"), 5000, 13, 420, 0);
    auto font = Game::_fonts[Game::BANNER_FONT];
    for (bool withFont : {true, false}) {
        Game::_fonts[Game::BANNER_FONT] = withFont ? font : nullptr;
        // The pass before has used up the sound, so it is put back for the pass without a font.
        Game::fxPar2[now] = 12;
        g->_initElementStack();
        Game::paintFx(g);
        EXPECT_EQ(Game::fxPar2[now], -1) << "with font " << withFont;
        EXPECT_EQ(Game::fxPar2[later], 13);
    }
    // The font table is static and outlives this test. A failed EXPECT above does not return
    // early, so this line is still reached.
    Game::_fonts[Game::BANNER_FONT] = font;
}

// Each timed screen moves on strictly after its time, and not before.
TEST_F(PlayScreens, TimedScreensPostTheirTriggerStrictlyAfterTheirTime) {
    // State 50 posts this command, which is why its row expects 7.
    Game::_currentCommands[0] = 7;
    struct Case {
        int state, ms, trigger;
    } cases[] = {{44, 2000, DONE},  {45, 500, DONE},   {87, 300, DONE}, {90, 300, DONE},  {89, 1000, DONE},
                 {102, 1000, DONE}, {103, 1000, DONE}, {47, 500, DONE}, {49, 500, DONE},  {50, 5000, 7},
                 {51, 300, DONE},   {52, 500, DONE},   {53, 300, DONE}, {43, 10000, DONE}};
    Game::fxCoolMessagesRunning = 1; // the success screen waits for its banners
    for (const Case& c : cases) {
        // Each state is painted at its exact limit and 1 ms later, for example 2000 and 2001 ms
        // for state 44. paintFrame clears _lastTrigger before it paints, so each check sees the
        // trigger of its own frame.
        enterState(c.state);
        stayFor(c.ms);
        paintFrame();
        EXPECT_EQ(Game::_lastTrigger, -1) << "state " << c.state << " at " << c.ms;
        stayFor(c.ms + 1);
        paintFrame();
        EXPECT_EQ(Game::_lastTrigger, c.trigger) << "state " << c.state << " after " << c.ms;
    }
    // With a banner running, state 43 waited until just past 10000 ms. With none it posts on a
    // frame painted at 0 ms.
    Game::fxCoolMessagesRunning = 0;
    enterState(43);
    paintFrame();
    EXPECT_EQ(Game::_lastTrigger, DONE) << "without banners the success screen goes on at once";
}

TEST_F(PlayScreens, AGameWithoutParTimesShowsNoMeter) {
    // A par time of -1 means the maze has none. The sampled points must then keep the colour
    // filled in below.
    for (int level = 0; level < Game::roomNumLevels; ++level) Game::mazeTime[level] = -1;
    g->_initElementStack();
    g->setColor(0x123456);
    g->fillRect(0, 0, 1024, 768);
    Game::paintTimer(g);
    drawPendingOf();
    for (auto [x, y] : {std::pair{300, 50}, {540, 45}, {160, 10}}) EXPECT_EQ(pixel(x, y), 0x123456u);
}

} // namespace

namespace {

TEST_F(PlayScreens, GameMusicStartsOnTheFirstFrameAfterEightHundredMilliseconds) {
    Game::shouldStartGameMusic = true;
    // The time counts from the entry into state 33 in SetUp. At exactly 800 ms the flag must still
    // be set; the frame at 801 ms clears it.
    stayFor(800);
    paintFrame();
    EXPECT_TRUE(Game::shouldStartGameMusic);
    stayFor(801);
    paintFrame();
    EXPECT_FALSE(Game::shouldStartGameMusic);
}

} // namespace
