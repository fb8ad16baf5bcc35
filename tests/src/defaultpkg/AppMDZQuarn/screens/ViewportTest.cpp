#include "BundleFiles.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include "com/tallowmere/memory/Array.h"

#include <map>
#include <sstream>
#include <string>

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

// A strip of the dark that reaches down between two walks ends in a pillar
// with floor on three sides, or in two pillars side by side. Each patch is
// the builder's own tiles round such an end (1 is a bed), the first also
// mirrored; the far wall must run on past the pillar, where no neighbour of
// the usual kind draws it.
TEST_F(Viewport, APillarWithFloorOnItsOpenSideStandsInItsFarWall) {
    struct Case {
        const char* name;
        int firstCol, firstRow;
        const char* tiles;
        int pillarCol, pillarRow, gapDx; // the gap lies gapDx from the pillar cell's centre
        bool mirror;
    };
    const char* oneWide = R"(
          .   .   .   .  -4 -24   1   1   1
          .   .   .   .  -4 -28 -22 -32   1
          .   .   .   .  -4 -33 -33 -24   1
         -1  -1  -1  -1  -5 -33 -33 -24   1
        -21 -21 -21 -25  -9 -33 -33 -24   1
          1   1   1 -29 -21 -21 -21 -30   1
          1   1   1   1   1   1   1   1   1)";
    const char* twoWide = R"(
          .   .   .  -4 -24   1   1   1   1
         -1  -1  -1  -5 -28 -22 -22 -22 -32
        -21 -21 -25  -8 -12 -33 -33 -33 -24
          1   1 -23  -3  -4 -33 -33 -33 -24
          1   1 -23  -9 -10 -33 -33 -33 -24
          1   1 -23 -33 -33 -26 -21 -21 -30
          1   1 -29 -21 -21 -30   1   1   1)";
    const Case cases[] = {
        {"pillar-open-on-the-right", 11, 11, oneWide, 15, 15, 19, false},
        {"pillar-open-on-the-left", 11, 11, oneWide, 15, 15, -19, true},
        {"two-pillars", 10, 6, twoWide, 13, 10, 27, false},
    };
    // Left and right swap: the tiles name the side their neighbours lie on.
    auto mirrored = [](int code) {
        static const std::map<int, int> swaps = {{-3, -4},   {-5, -6},   {-7, -8},   {-9, -10},  {-11, -12},
                                                 {-23, -24}, {-25, -26}, {-27, -28}, {-29, -30}, {-31, -32}};
        for (auto [a, b] : swaps) {
            if (code == a) return b;
            if (code == b) return a;
        }
        return code;
    };
    Game::roomNumLevels = 0; // the tiles alone
    for (const Case& c : cases) {
        for (int col = 0; col < 30; ++col)
            for (int row = 0; row < 25; ++row) Game::roomMap[col][row] = 0;
        std::istringstream lines(c.tiles);
        std::string line;
        std::getline(lines, line);
        for (int row = c.firstRow; std::getline(lines, line); ++row) {
            std::istringstream cells(line);
            std::string cell;
            for (int col = c.firstCol; cells >> cell; ++col) {
                int code = cell == "." ? 0 : std::stoi(cell);
                int at = c.mirror ? 2 * c.pillarCol - col : col;
                Game::roomMap[at][row] = static_cast<char>(c.mirror ? mirrored(code) : code);
            }
        }
        Game::anchorX = (512 - Game::MAZE_BG_X_OFFSET - c.pillarCol * 54 - 27) * 4096;
        Game::anchorY = (384 - Game::MAZE_BG_Y_OFFSET - c.pillarRow * 54 - 27) * 4096;
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::drawGameBackground(g);
        savePicture(c.name);
        // From the pillar's top down to the floor.
        for (int y = 384 - 100; y <= 384 + 20; y += 10)
            EXPECT_NE(pixel(512 + c.gapDx, y), 0u) << c.name << " at " << 512 + c.gapDx << "," << y;
    }
}

} // namespace
