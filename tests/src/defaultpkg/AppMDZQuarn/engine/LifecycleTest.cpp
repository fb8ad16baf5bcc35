#include "FlowFixture.h"

namespace {

using com::tallowmere::memory::Reference;

class LifecycleTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        flow.state(109, 31, 0); // the first level count marks the entry
        writeDatabase(flow.tables());
        app = new Game();
    }
    void TearDown() override {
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
    flow.transition(109, 1, defaultpkg::CTransitions::QUIT);
    writeDatabase(flow.tables());
    app->startApp();
    EXPECT_EQ(Game::_triggerNow(1), 1);
    EXPECT_EQ(Game::_currentState, 0);
    EXPECT_TRUE(app->_destroyed);
    EXPECT_FALSE(app->_tickerTask);
    EXPECT_EQ(Game::_clock->_state, defaultpkg::Clock::_STATE_STOPPED);
}

} // namespace
