/*
 * Paints splash frames at times set by hand and checks the pixels, the splash index and the posted
 * command. Each test picture is one flat colour, so a single pixel tells which image lies on top
 * there. SetUp writes the pictures before anything loads them, startSequence puts the first splash
 * on at time 0, and paintAt moves the clock and paints, which is what advances the sequence. The
 * last test enters the closing iris state directly.
 */
#include "ScreenFixture.h"

namespace {

using glorp_test::ScreenFixture;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t BACKGROUND = 0x404040;
constexpr uint32_t MIRRORED = 0x606060;
constexpr uint32_t PUBLISHER = 0xC00000;
constexpr uint32_t DEVELOPER = 0x00C000;
constexpr uint32_t GAME = 0x0000C0;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int PRIMARY = 5;

class SplashScreens : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        putPicture("splash-bg.png", 512, 768, BACKGROUND);
        putPicture("splash-bg-flipx.png", 512, 768, MIRRORED);
        putPicture("splash-mdz.png", 600, 400, PUBLISHER);
        putPicture("splash-tlw.png", 200, 100, DEVELOPER);
        // Must follow the base set-up, which fills the command slots with -128. The sequence posts
        // slot 0 when it ends, so a _lastTrigger of 5 marks the end.
        Game::_currentCommands[0] = PRIMARY;
    }
    // The splash state entered at time 0 with the publisher's image loaded.
    void startSequence() {
        enterState(defaultpkg::CStates::SPLASHES, 0);
        Game::_splashToShow = 0;
        Game::_splashScreensShown = false;
        Game::loadSplash(Game::_splashToShow);
        Game::_splashStartTime = 0;
    }
    void paintAt(int ms) {
        setTime(ms);
        paintFrame();
    }
};

TEST_F(SplashScreens, SlideEasesInFromOneScreenRightAndComesToRest) {
    struct Case {
        int time, x;
    };
    // Half way through the 300 ms slide only 293 of 1024 pixels remain. The offset passes the rest
    // position to -9 at 299, then stays at 0.
    const Case cases[] = {{0, 1024}, {150, 293}, {299, -9}, {300, 0}, {2000, 0}};
    for (const Case& c : cases) EXPECT_EQ(Game::slideOffset(1024, 2000, c.time), c.x) << c.time;
}

TEST_F(SplashScreens, TallGameSplashIsRaisedAndLetterboxed) {
    struct Case {
        int height, offsetY;
    };
    const Case cases[] = {{768, 0}, {790, 0}, {800, -5}};
    for (const Case& c : cases) {
        putPicture("splash-game.png", 300, c.height, PUBLISHER);
        Game::loadSplash_Game();
        EXPECT_EQ(Game::gameSplashOffsetY(Game::splashGame), c.offsetY) << c.height;
    }
    // The loop leaves the 800 high picture loaded, and that one is painted here. Clearing to black
    // first makes pixels outside the letterbox read 0.
    clearSurface(0);
    Game::paintGameSplashImage(Game::splashGame, 2000, true);
    EXPECT_EQ(shown(512, 12), 0u) << "above the letterbox";
    EXPECT_EQ(shown(512, 13), 0xAAAAAAu);
    EXPECT_EQ(shown(512, 754), 0xAAAAAAu);
    EXPECT_EQ(shown(512, 755), 0u) << "below the letterbox";
    EXPECT_EQ(shown(512, 384), PUBLISHER);
}

TEST_F(SplashScreens, BackgroundPairsCoverTheScreenFromTheRight) {
    clearSurface(0);
    Game::paintEmptySplashScreen();
    // Two 512 wide pictures fill the 1024 columns, the plain one on the left half and the mirrored
    // one on the right.
    EXPECT_EQ(shown(10, 700), BACKGROUND);
    EXPECT_EQ(shown(600, 10), MIRRORED);
    EXPECT_EQ(shown(1023, 767), MIRRORED);
    EXPECT_EQ(Game::_lastTrigger, -1);
}

TEST_F(SplashScreens, EachSplashRunsTwoSecondsOverTheOnesBefore) {
    startSequence();
    paintAt(1000);
    EXPECT_EQ(shown(512, 384), PUBLISHER);
    EXPECT_EQ(shown(5, 5), BACKGROUND);
    savePicture("splash-publisher");

    paintAt(2000);
    // The limit is exclusive: 2000 ms is not yet over, 2001 is. The next splash counts from 2001,
    // so it ends at 4002.
    EXPECT_EQ(Game::_splashToShow, 0) << "done only after the full time";
    paintAt(2001);
    EXPECT_EQ(Game::_splashToShow, 1);
    EXPECT_EQ(Game::_splashStartTime, 2001);
    EXPECT_TRUE(bool(Game::splash));
    EXPECT_TRUE(bool(Game::splashMDZ)) << "kept for the later splashes";

    paintAt(2001 + 150);
    EXPECT_EQ(shown(512 + 293, 384), DEVELOPER) << "sliding in from the right";
    paintAt(2001 + 1000);
    EXPECT_EQ(shown(512, 384), DEVELOPER);
    // Column 712 lies outside the centred 200 wide picture (412 to 611) but inside the 600 wide
    // one (212 to 811).
    EXPECT_EQ(shown(512 + 200, 384), PUBLISHER) << "the publisher's at rest beneath";
    savePicture("splash-developer");
    EXPECT_EQ(Game::_lastTrigger, -1);
}

// No game splash in the bundle: nothing is drawn for it and the sequence
// still ends on time.
TEST_F(SplashScreens, MissingPictureKeepsTheTiming) {
    startSequence();
    paintAt(2001);
    paintAt(4002);
    ASSERT_EQ(Game::_splashToShow, 2);
    EXPECT_FALSE(bool(Game::splash));
    paintAt(6002);
    EXPECT_FALSE(Game::_splashScreensShown);
    EXPECT_EQ(shown(512, 384), DEVELOPER) << "the earlier ones still drawn";
    paintAt(6004);
    EXPECT_TRUE(Game::_splashScreensShown);
    EXPECT_EQ(Game::_lastTrigger, PRIMARY);
    Game::_lastTrigger = -1;
    paintAt(6100);
    EXPECT_EQ(Game::_lastTrigger, PRIMARY) << "posted on every frame until the state changes";
}

TEST_F(SplashScreens, IrisClosesOverTheRestingSplashThenMovesOn) {
    putPicture("splash-game.png", 400, 300, GAME);
    Game::loadSplash_Game();
    enterState(defaultpkg::CStates::INTRO_CLOSE, 10000);
    paintFrame();
    EXPECT_EQ(shown(512, 384), GAME) << "fully open at first";
    EXPECT_EQ(shown(5, 5), WHITE) << "the corners lie beyond the open ring";
    setTime(10250);
    paintFrame();
    EXPECT_EQ(shown(512, 384), GAME);
    EXPECT_EQ(shown(512, 384 + 300), WHITE);
    savePicture("splash-iris-closing");
    setTime(10500);
    paintFrame();
    EXPECT_EQ(shown(512, 384), WHITE);
    EXPECT_EQ(Game::_lastTrigger, -1);
    // The iris is shut 500 ms after entry at 10000, but the command comes only once that time has
    // passed.
    setTime(10501);
    paintFrame();
    EXPECT_EQ(Game::_lastTrigger, 69);
}

} // namespace
