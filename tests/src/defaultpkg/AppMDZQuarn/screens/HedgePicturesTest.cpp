#include "BundleFiles.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include <string>
#include <vector>

// The hedges of a maze as the game builds, orders and paints them, with the
// packed play art.
namespace {

using Game = defaultpkg::AppMDZQuarn;

constexpr int CELL = 54;
constexpr int MAZE_LEFT = 300, MAZE_TOP = 200;
constexpr uint32_t BLACK = 0x000000, WHITE = 0xFFFFFF;
// Along a hedge's length its top face lies this far above the cell side it
// stands on; a hedge down runs on the side itself.
constexpr int TOP_FACE_ABOVE_SIDE = 7;
// A hedge across and its shadow end this far below the side it stands on.
constexpr int BELOW_A_HEDGE_ACROSS = 11;
// Darker than any leaf: the outline that closes a hedge's end.
constexpr int OUTLINE_DARK = 160;

class HedgePictures : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        host::useBundleDirectory(GLORP_PACKED_BUNDLE_DIR);
        loadEveryImage();
        Game::resetPointerInput();
        Game::hook_initialize();
        Game::roomNumLevels = 1;
        Game::currentRoomLevel = 0;
        Game::roomLevelColOffset[0] = Game::roomLevelRowOffset[0] = 0;
        Game::anchorX = Game::anchorY = 0;
        Game::MAZE_BG_X_OFFSET = MAZE_LEFT;
        Game::MAZE_BG_Y_OFFSET = MAZE_TOP;
    }

    // A maze text of 13 columns by 11 rows, built as a room builds its mazes.
    static void build(const std::vector<std::string>& rows) {
        for (int i = 0; i < Game::SpriteSlots::ORDER_LENGTH; ++i)
            Game::sprite_order[i] = Game::FREE_ORDER_ENTRY;
        for (int slot = 0; slot < Game::SLOT_COUNT; ++slot) Game::sprite_reset(0, slot, true, true);
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 13; ++c) Game::mazeData[0][r * 13 + c] = static_cast<char16_t>(rows[r][c]);
        Game::createLevelObjects(0);
        Game::sprite_finalizeLevelSprites(0);
    }

    static void showFences(bool shown) {
        for (int slot = Game::FIRST_STATIC_SLOT; slot <= Game::LAST_STATIC_SLOT; ++slot)
            if (Game::isInUse(0, slot)) Game::sprite_setFlag(0, slot, Game::FLAG_INACTIVE, !shown, false);
    }

    // The sprites over a plain ground, read back as 0xRRGGBB rows.
    std::vector<uint32_t> paint(uint32_t ground) {
        g->setColor(int(ground));
        g->fillRect(0, 0, WIDTH, HEIGHT);
        Game::sprite_paintAll(g);
        drawPendingOf();
        return pixels(0, 0, WIDTH, HEIGHT);
    }

    static uint32_t at(const std::vector<uint32_t>& picture, int x, int y) {
        return picture[size_t(y) * WIDTH + x];
    }
    static int darkness(uint32_t rgb) { return channel(rgb, 16) + channel(rgb, 8) + channel(rgb, 0); }
};

// A line along a hedge's top face, from one maze point to another.
struct Stretch {
    const char* what;
    int x0, y0, x1, y1;
};

// Along a run, through its joints, its crossing and its junctions, the top
// face goes on unbroken: no end closes in a cap inside the run and no joint
// lets the ground show through.
TEST_F(HedgePictures, RunsReadAsOneHedgeThroughEveryJoint) {
    build({
        "+-+-+-+-+-+-+", //
        "|. . . . . .|", //
        "+ + + + + + +", //
        "|. .|. . .|.|", //
        "+-+-+-+-+-+ +", //
        "|. .|. .|.|.|", //
        "+ + + + + + +", //
        "|. . . . .|.|", //
        "+ + + + + + +", //
        "|. . . . .|.|", //
        "+-+-+-+-+-+-+", //
    });
    const int across = 2 * CELL - TOP_FACE_ABOVE_SIDE;
    const Stretch stretches[] = {
        {"across, through a crossing and a junction below", CELL / 2, across, 4 * CELL + CELL / 2, across},
        {"down, below the junction", 5 * CELL, 2 * CELL + BELOW_A_HEDGE_ACROSS, 5 * CELL,
         4 * CELL + CELL / 3},
    };
    auto onBlack = paint(BLACK);
    auto onWhite = paint(WHITE);
    for (const Stretch& s : stretches) {
        int steps = std::max(s.x1 - s.x0, s.y1 - s.y0);
        for (int k = 0; k <= steps; ++k) {
            int x = MAZE_LEFT + s.x0 + (s.x1 - s.x0) * k / steps;
            int y = MAZE_TOP + s.y0 + (s.y1 - s.y0) * k / steps;
            uint32_t seen = at(onBlack, x, y);
            EXPECT_EQ(seen, at(onWhite, x, y)) << s.what << ": the ground shows at " << x << "," << y;
            EXPECT_GE(darkness(seen), OUTLINE_DARK) << s.what << ": an edge crosses at " << x << "," << y;
        }
    }
    savePicture("hedge-runs");
}

// A seedling in the cell above a hedge or beside a post shows whole: the
// hedges and posts leave every pixel of its jar as it is.
TEST_F(HedgePictures, SeedlingsBesideHedgesShowWhole) {
    build({
        "+-+-+-+-+-+-+", //
        "|@ @ @ @ @ @|", //
        "+ +-+-+ +-+ +", //
        "|@ @ @ @ @ @|", //
        "+ + + + + + +", //
        "|. . @|@ . .|", //
        "+ + + + + + +", //
        "|. . . . . .|", //
        "+ + + + + + +", //
        "|. . . . . .|", //
        "+-+-+-+-+-+-+", //
    });
    auto withHedges = paint(BLACK);
    savePicture("hedge-seedlings");
    showFences(false);
    auto aloneOnBlack = paint(BLACK);
    auto aloneOnWhite = paint(WHITE);
    int jarPixels = 0, covered = 0;
    for (int y = MAZE_TOP; y < MAZE_TOP + 5 * CELL; ++y)
        for (int x = MAZE_LEFT; x < MAZE_LEFT + 6 * CELL; ++x) {
            if (at(aloneOnBlack, x, y) != at(aloneOnWhite, x, y) || at(aloneOnBlack, x, y) == BLACK) continue;
            ++jarPixels;
            if (at(withHedges, x, y) != at(aloneOnBlack, x, y)) ++covered;
        }
    EXPECT_GT(jarPixels, 14 * 500);
    EXPECT_EQ(covered, 0);
}

} // namespace
