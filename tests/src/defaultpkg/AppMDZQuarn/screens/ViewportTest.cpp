#include "BundleFiles.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include "com/tallowmere/memory/Array.h"

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int CELL = 0x36000;

// A built room drawn with the packed play art.
class Viewport : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        host::useBundleDirectory(GLORP_PACKED_BUNDLE_DIR);
        loadEveryImage();
        Game::resetPointerInput();
        Game::hook_initialize();
        Game::building_type = 0;
        for (int t = 0; t < 3; ++t) Game::building_difficulty[t] = 1;
        Game::building_seed = 5150;
        Game::wipeState();
        Game::initRoom();
        Game::gameState = 1;
        Game::_currentState = 33;
    }
    void paint(int shade) {
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::paintViewport(shade);
        drawPendingOf();
    }
    // The camera's target for the room as it stands.
    static std::pair<int, int> target() {
        Game::anchor_calculateTarget();
        return {Game::tempX, Game::tempY};
    }
};

TEST_F(Viewport, DrawsTheRoomAndSettlesTheCameraOnIt) {
    Game::debug_showMaze = true; // the play art is drawn over these outlines
    for (int frame = 0; frame < 120; ++frame) paint(Game::NO_SHADE);
    auto [tx, ty] = target();
    EXPECT_NEAR(Game::anchorX, tx, 20 * 4096);
    EXPECT_NEAR(Game::anchorY, ty, 20 * 4096);
    EXPECT_GT(Game::mazeScreenX(Game::anchor_startLevel), Game::FRAMED_MARGIN);
    savePicture("game-viewport");
}

TEST_F(Viewport, WhiteShadeDrawsNothingBelowIt) {
    Game::debug_showMaze = true;
    paint(Game::WHITE_COVER);
    for (auto [x, y] : {std::pair{0, 0}, {512, 384}, {1023, 767}}) EXPECT_EQ(pixel(x, y), WHITE);
}

TEST_F(Viewport, CameraHoldsUnderTheFingerAndBeyondItsReach) {
    auto [tx, ty] = target();
    Game::anchorX = tx + 80 * CELL;
    Game::anchorY = ty;
    paint(Game::NO_SHADE);
    EXPECT_EQ(Game::anchorX, tx + 80 * CELL) << "eighty cells away";
    Game::anchorX = tx + 10 * CELL;
    Game::_pState = defaultpkg::quarn::PointerInput::DOWN;
    paint(Game::NO_SHADE);
    EXPECT_EQ(Game::anchorX, tx + 10 * CELL) << "finger down";
    Game::_pState = defaultpkg::quarn::PointerInput::NO_POINTER;
    paint(Game::NO_SHADE);
    int64_t weight = (80 - 10) * 100 / 80;
    EXPECT_EQ(Game::anchorX, int((int64_t(tx) * weight + int64_t(tx + 10 * CELL) * (1000 - weight)) / 1000));
}

TEST_F(Viewport, CellsBeyondTheRoomMapReadAsEmpty) {
    for (int c = 0; c < 30; ++c)
        for (int r = 0; r < 25; ++r) Game::roomMap[c][r] = -33;
    for (auto [c, r] : {std::pair{-1, 0}, {30, 0}, {0, -1}, {0, 25}, {-1, -2}})
        EXPECT_EQ(Game::roomCode(c, r), 0);
    EXPECT_EQ(Game::roomCode(29, 24), -33);
    paint(Game::NO_SHADE); // edge cells look at their missing neighbours
}

} // namespace
