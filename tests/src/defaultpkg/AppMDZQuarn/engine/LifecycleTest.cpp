/*
 * Takes an application object through start, pause, resume, resize and quit, and checks the
 * engine's state, ticker and clock on the way. SetUp opens an offscreen surface and puts a
 * database and a style table in the bundle, but leaves startApp to the tests, so that a test can
 * replace the files first. TearDown destroys the application while the engine's statics still
 * stand.
 */
#include "CanvasSurface.h"
#include "FlowFixture.h"
#include "defaultpkg/Midp1ScreenOrientationDisabledCanvas.h"

namespace {

using com::tallowmere::memory::Reference;

class LifecycleTest : public FlowFixture {
protected:
    void SetUp() override {
        openOffscreenSurface();
        FlowFixture::SetUp();
        // Starting enters state 109, whose enter operation 31 lifts currentLevel_levelNumberInSet
        // from 0 to 1. The row must be set before the flow is written to the files.
        flow.state(109, 31, 0); // the first level count marks the entry
        writeDatabase(flow.tables());
        writeBundleFile("styles", plainStyles());
        app = new Game();
    }
    void TearDown() override {
        // For a test that has already quit this is a second destroy, so destroyApp has to bear
        // being called twice. The reference is dropped before the base class finalises the
        // statics.
        app->destroyApp(false);
        app = nullptr;
        FlowFixture::TearDown();
    }
    Reference<Game> app;
};

TEST_F(LifecycleTest, StartingBuildsTheEngineOnce) {
    app->startApp();
    EXPECT_EQ(Game::_applicationSuperState, Game::RUNNING);
    EXPECT_EQ(Game::_currentState, 109);
    EXPECT_TRUE(app->_tickerTask);
    EXPECT_EQ(Game::display->getCurrent().get(),
              static_cast<javax::microedition::lcdui::Displayable*>(Game::appCanvas.get()));
    EXPECT_TRUE(Game::_platformStrings[5]->equals(
        u"The game is not playable in this mode. Please rotate your display."));
    // A second start must not enter the flow again, or the level count would reach 2.
    app->startApp();
    EXPECT_EQ(Game::currentLevel_levelNumberInSet, 1);
}

TEST_F(LifecycleTest, PausingStopsTheClockAndTheLoopUntilTheCanvasShowsAgain) {
    app->startApp();
    Game::_ignorePauseEvents = true;
    app->pauseApp();
    EXPECT_EQ(Game::_applicationSuperState, Game::RUNNING);
    Game::_ignorePauseEvents = false;

    app->pauseApp();
    EXPECT_EQ(Game::_applicationSuperState, Game::SUSPENDED);
    EXPECT_FALSE(app->_tickerTask);
    EXPECT_EQ(Game::_clock->_state, defaultpkg::Clock::_STATE_PAUSED);
    // Read before the repeated pause and the frame, so the check below covers both.
    int ticks = Game::tickNumber;
    app->pauseApp();
    Game::appCanvas->_repaintGraphics();
    EXPECT_EQ(Game::tickNumber, ticks) << "suspended frames tick nothing";

    Game::appCanvas->showNotify();
    EXPECT_EQ(Game::_applicationSuperState, Game::RUNNING);
    EXPECT_TRUE(app->_tickerTask);
    EXPECT_EQ(Game::_clock->_state, defaultpkg::Clock::_STATE_RUNNING);

    app->destroyApp(true);
    EXPECT_FALSE(app->_tickerTask);
    EXPECT_EQ(Game::_clock->_state, defaultpkg::Clock::_STATE_STOPPED);
}

TEST_F(LifecycleTest, TheQuitTargetShutsTheGameDown) {
    // SetUp has already written the files without this row, so they are written again before
    // startApp.
    flow.transition(109, 1, defaultpkg::CTransitions::QUIT);
    writeDatabase(flow.tables());
    app->startApp();
    EXPECT_EQ(Game::_triggerNow(1), 1);
    EXPECT_EQ(Game::_currentState, 0);
    EXPECT_TRUE(app->_destroyed);
    EXPECT_FALSE(app->_tickerTask);
    EXPECT_EQ(Game::_clock->_state, defaultpkg::Clock::_STATE_STOPPED);
}

TEST_F(LifecycleTest, TheFirstFrameOnTheCurrentCanvasBindsItsFacadeAndPresentsAWholeScreen) {
    constexpr int WHITE_SCREEN = 38;
    app->startApp();
    // Assigned directly, so no transition is needed to reach this state.
    Game::_currentState = WHITE_SCREEN;
    Reference<javax::microedition::lcdui::Displayable> other =
        new javax::microedition::lcdui::game::GameCanvas(false);
    Game::display->setCurrent(other);
    // Read before both frames: the two together may add just one, so a frame presented under the
    // other canvas would show up in the last check.
    int presented = host::DeviceWindow::presentedFrames();
    Game::appCanvas->_repaintGraphics();
    EXPECT_FALSE(Game::appCanvas->_graphics->_isBound());
    EXPECT_EQ(Game::_paintsInCurrentState, 0) << "nothing paints while another canvas shows";

    Game::appCanvas->_makeCurrent(Game::display);
    Game::_setPointer(5, 5, defaultpkg::PointerEvent::PRESSED);
    Game::appCanvas->_repaintGraphics();
    EXPECT_TRUE(Game::appCanvas->_graphics->_isBound());
    EXPECT_EQ(Game::_pState, 0) << "a touch from before the first frame is dropped";
    EXPECT_EQ(Game::_paintsInCurrentState, 1);
    EXPECT_EQ(host::DeviceWindow::presentedFrames(), presented + 1);
}

TEST_F(LifecycleTest, StartingLoadsThePlatformFontsAndTheStyles) {
    // Four header bytes come first, with the style count in the fourth, then nine bytes for each
    // style. The first style has its font at index 4 and its alignment at 5; the second begins at
    // 13.
    std::string styles = plainStyles();
    styles[5] = 2; // the first style's alignment
    writeBundleFile("styles", styles);
    app->startApp();
    EXPECT_TRUE(Game::_fonts[Game::SYSTEM_FONT_BLACK]);
    EXPECT_TRUE(Game::_fonts[Game::SYSTEM_FONT_WHITE]);
    EXPECT_EQ(Game::getFontId(0), 6);
    EXPECT_EQ(Game::getAlignment(0), 2);
}

TEST_F(LifecycleTest, TheOrientationNoticeFillsTheScreenAndASizeChangeBringsAFreshCanvas) {
    using defaultpkg::Midp1ScreenOrientationDisabledCanvas;
    app->startApp();
    Reference<javax::microedition::lcdui::Canvas> notice =
        Midp1ScreenOrientationDisabledCanvas::_disabledCanvas;
    ASSERT_TRUE(notice);
    Reference<javax::microedition::lcdui::Graphics> surface =
        new javax::microedition::lcdui::Graphics(nullptr, 1024, 768, 24, true, nullptr);
    notice->paint(surface);
    EXPECT_EQ(drawnPixel(0, 0), 0xFFFFFFu) << "white until the platform is up";
    EXPECT_FALSE(Game::graphics) << "the frame's facade is put back";

    // Kept as an address to compare and never dereferenced, since the canvas may be gone after the
    // size change.
    defaultpkg::AppCanvas* before = Game::appCanvas.get();
    notice->sizeChanged(768, 1024);
    EXPECT_NE(Game::appCanvas.get(), before);
    EXPECT_EQ(Game::display->getCurrent().get(),
              static_cast<javax::microedition::lcdui::Displayable*>(Game::appCanvas.get()));
    EXPECT_EQ(Game::_applicationSuperState, Game::SUSPENDED);
}

using LifecycleDeathTest = LifecycleTest;

TEST_F(LifecycleDeathTest, StartingWithoutWholeStylesEndsTheGameNamingThem) {
    // The empty string lacks even the header. The other announces two styles, which take 4 + 2 * 9
    // = 22 bytes, but holds 13. EXPECT_EXIT runs startApp in a child process, so the application
    // in this process stays unstarted for the next case.
    for (const std::string& styles : {std::string(), std::string(3, '\0') + '\2' + std::string(9, '\0')}) {
        writeBundleFile("styles", styles);
        EXPECT_EXIT(app->startApp(), testing::ExitedWithCode(EXIT_FAILURE), "styles is cut short");
    }
    std::remove((bundle / "styles").c_str());
    EXPECT_EXIT(app->startApp(), testing::ExitedWithCode(EXIT_FAILURE), "styles is missing");
}

} // namespace
