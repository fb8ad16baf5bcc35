/*
 * Paints bars, plates, text boxes, a spinner and small shapes, then reads pixels back to see which
 * piece landed where. The fixture writes outfits, palettes and images to a test bundle before
 * loading them, so a colour on screen tells which band of the art was drawn. Painting is only
 * queued at first, so drawPending has to run before pixels are read. Animated frames are checked
 * instead through the rectangle the painter leaves in static fields, against a clock the fixture
 * sets by hand.
 */
#include "src/defaultpkg/BundleWriter.h"
#include "src/defaultpkg/ToolkitFixture.h"

namespace {

using glorp_test::Bytes;
using Game = defaultpkg::AppMDZQuarn;

constexpr uint32_t RED = 0xFF0000;
constexpr uint32_t GREEN = 0x00FF00;
constexpr uint32_t BLUE = 0x0000FF;
constexpr uint32_t YELLOW = 0xFFFF00;
constexpr uint32_t BLACK = 0x000000;

// Interface art in four solid bands of one 64 × 64 image: red, green, blue,
// yellow. Bar outfit 12 (tile 54 × 16): left red, right green, middle blue,
// alternative ends yellow. Frame outfits 15/18 (corners) red, 16/19 (edges)
// green, 17 (interior) blue, tiles 16 × 16. Every other outfit is an 8 × 8
// yellow box anchored at its centre.
class FramesTest : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        Bytes outfits;
        outfits.zeros(3).s16(1).s16(0).s16(0).u8(0).u8(8).s16(64).s16(64);
        // Eight regions follow, numbered in writing order: 0 to 3 are the wide bands, 4 the yellow
        // box, 5 to 7 the red, green and blue frame tiles. The outfits below refer to them by
        // these numbers, so a region added in the middle would shift them all.
        outfits.s16(8);
        for (int band = 0; band < 4; ++band) outfits.s16(0).s16(0).s16(16 * band).s16(54).s16(16);
        outfits.s16(0).s16(0).s16(48).s16(8).s16(8);
        for (int band = 0; band < 3; ++band) outfits.s16(0).s16(0).s16(16 * band).s16(16).s16(16);
        const int count = 31;
        outfits.s16(count);
        for (int id = 0; id < count; ++id) {
            std::vector<int> regions;
            int tile = 16, anchor = 20;
            if (id == 12 || id == 13) {
                regions = {0, 1, 2, 3, 3};
                tile = 54;
            } else if (id == 15 || id == 18) {
                regions = {5, 5, 5, 5};
            } else if (id == 16 || id == 19) {
                regions = {6, 6, 6, 6, 6, 6};
            } else if (id == 17) {
                regions = {7};
            } else {
                regions = {4, 4};
                tile = 8;
                anchor = 1 | 2;
            }
            // Only the bar tile is not square: a tile of 54 gets height 16, while 16 and 8 serve
            // for both sides. The region count has to match the entries written next, or the
            // following outfit would be read from the wrong place.
            outfits.s16(tile).s16(tile == 54 ? 16 : tile).s16(anchor).s16(0).s16(0).s16(int(regions.size()));
            for (int r : regions) outfits.s16(r).s16(0).s16(0).u8(0).u8(0);
        }
        outfits.s16(1);
        bundle.write("outfits", outfits);
        Bytes palettes;
        // Five colours: entry 0 is fully transparent, and the four bands take entries 1 to 4.
        palettes.zeros(3).s16(1).s16(5).u8(0).s32(0);
        for (uint32_t c : {RED, GREEN, BLUE, YELLOW}) palettes.s32(int(0xFF000000 | c));
        bundle.write("palettes", palettes);
        std::vector<uint8_t> pixels(64 * 64);
        // Each band is 16 rows high and index 0 is left unused, so row 40 gives 1 + 40 / 16 = 3,
        // the blue entry.
        for (int i = 0; i < 64 * 64; ++i) pixels[i] = uint8_t(1 + (i / 64) / 16);
        std::vector<uint8_t> z = glorp_test::compressedBlock(pixels);
        Bytes images;
        images.zeros(5).s32(int(z.size())).raw(z);
        bundle.write("images", images);
        Game::_initOutfitSupport();
        com::tallowmere::memory::ArrayReference<char> one = new com::tallowmere::memory::Array<char>(1);
        one[0] = 1;
        loadImages(one);
    }

    // The current state was entered at 1000 ms and times out after 10 s.
    static void timeInStateIs(int ms, int timeout = 10000) {
        Game::_entryTime = 1000;
        Game::_timeout = 1000 + timeout;
        Game::_clock->_time = 1000 + ms;
    }

    // Filtered edges of neighbouring tiles may tint a pixel by a few steps.
    static bool near(uint32_t seen, uint32_t colour) {
        for (int shift : {0, 8, 16})
            if (std::abs(channel(seen, shift) - channel(colour, shift)) > 8) return false;
        return true;
    }

    glorp_test::TestBundle bundle;
};

// Two ends of 54 px need 108 but the first bar has 95, so they would overlap. The left tile would
// reach x 306 and the right one start at 293; both are cut at 300, the middle of the element.
TEST_F(FramesTest, BarsAreCentredAndEachEndKeepsToItsHalf) {
    g->enterElement(100, 300, 400, 40);
    Game::drawDecoratedBackground2(20, 0, false, 0);
    g->exitElement();
    g->enterElement(100, 400, 300, 40);
    // The requested 1000 is held to the element's 300 px. Two ends of 54 leave 192 for the middle,
    // which is no multiple of 54, so a middle tile has to be cut short at x 346.
    Game::drawDecoratedBackground2(1000, 0, false, 1);
    g->exitElement();
    drawPending();
    savePicture("bars");
    // 95 wide from x 152 of the element, the ends meeting at its middle.
    EXPECT_EQ(pixel(251, 320), BLACK);
    EXPECT_EQ(pixel(252, 320), RED);
    EXPECT_EQ(pixel(299, 320), RED);
    EXPECT_EQ(pixel(300, 320), GREEN);
    EXPECT_EQ(pixel(346, 320), GREEN);
    EXPECT_EQ(pixel(347, 320), BLACK);
    EXPECT_EQ(pixel(300, 310), BLACK); // centred vertically: 12 px down
    EXPECT_EQ(pixel(300, 313), GREEN);
    // The whole element, middle tiles between the alternative ends.
    EXPECT_EQ(pixel(100, 420), YELLOW);
    EXPECT_EQ(pixel(153, 420), YELLOW);
    EXPECT_EQ(pixel(154, 420), BLUE);
    EXPECT_EQ(pixel(345, 420), BLUE);
    EXPECT_EQ(pixel(346, 420), YELLOW);
    EXPECT_EQ(pixel(399, 420), YELLOW);
}

// The second loop must step x exactly as the first did, since it finds each plate by position. The
// plates are 40 px wide and 60 apart, which keeps their edge pixels from touching.
TEST_F(FramesTest, PlatesPaintTheirGroupsAndLeaveTheAccent) {
    struct Case {
        int style;
        bool translucent;
        uint32_t upperCorner, body, edge;
    };
    const Case cases[] = {
        {1, false, 0x61BEEB, 0xDDDDDD, 0xD9E2F1},
        {7, false, BLACK, 0x93D4EC, 0xD9E2F1},
        {2, false, BLACK, 0xFF3333, 0xFF5555},
    };
    int x = 100;
    for (const Case& c : cases) {
        g->enterElement(x, 100, 40, 20);
        Game::drawDecoratedBackground(c.style, false);
        g->exitElement();
        x += 60;
    }
    g->enterElement(300, 100, 40, 20);
    // The top byte of the first argument is the alpha of the accent. The colour is read straight
    // after the call, because it is the state the painter leaves behind for its caller that is
    // tested.
    Game::drawDecoratedBackground(int(0xBB000000), 1, false, false);
    EXPECT_EQ(uint32_t(graphics->getColor()), 0xBB219AD9u);
    g->exitElement();
    drawPending();
    x = 100;
    for (const Case& c : cases) {
        EXPECT_EQ(pixel(x, 100), BLACK) << c.style;
        EXPECT_EQ(pixel(x + 1, 100), c.upperCorner) << c.style;
        EXPECT_EQ(pixel(x + 10, 10 + 100), c.body) << c.style;
        EXPECT_EQ(pixel(x, 105), c.edge) << c.style;
        x += 60;
    }
    // A corner of the translucent plate keeps its own alpha 0xAA over black.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(pixel(301, 100), shift), 0xDD * 0xAA / 255, 2);
}

// Animation 0 makes each frame stand at its target rectangle, so no clock is set here. The corners
// are compared exactly, but the edges and the interior through near, as their tiles are joined to
// others.
TEST_F(FramesTest, TextBoxFramesAndTheAlertFill) {
    Game::paintTextBoxBackground(0, false, false, Game::defineElement(100, 100, 100, 70), 0, 0, 0, 0, -1);
    Game::paintTextBoxBackground(0, false, true, Game::defineElement(250, 100, 100, 70), 0, 0, 0, 0, -1);
    Game::paintTextBoxBackground(12, true, false, Game::defineElement(139, 277, 746, 226), 0, 0, 0, 0, -1);
    drawPending();
    savePicture("frames");
    EXPECT_EQ(pixel(100, 100), RED); // corner
    EXPECT_EQ(pixel(199, 169), RED);
    EXPECT_TRUE(near(pixel(150, 108), GREEN)); // top edge
    EXPECT_TRUE(near(pixel(104, 124), GREEN)); // left edge
    EXPECT_TRUE(near(pixel(150, 130), BLUE));  // tiled interior
    EXPECT_EQ(pixel(300, 130), 0xFFFFFF);
    EXPECT_EQ(pixel(139, 277), BLACK); // rounded corner left out
    EXPECT_EQ(pixel(140, 277), 0x031C49);
    EXPECT_EQ(pixel(500, 400), 0x0949BD);
    // The field holds the rectangle of the latest call only, here the third box with its width of
    // 746.
    EXPECT_EQ(Game::ew_temp, 746);
}

TEST_F(FramesTest, FrameAnimationsFollowTheTimeInState) {
    struct Case {
        const char* what;
        int animation, duration, elapsed, timeout;
        bool white;
        int x, y, w, h;
    };
    // Target (139, 90, 745, 596); move source (0, 0, 100, 100).
    const Case cases[] = {
        {"zoom opens from a square", 3, 300, 0, 10000, false, 139 + 331, 90 + 257, 82, 82},
        {"zoom of the white variant", 3, 300, 0, 10000, true, 139 + 297, 90 + 223, 150, 150},
        {"zoom done", 3, 300, 300, 10000, false, 139, 90, 745, 596},
        {"slide in rests 5 px left", 2, 300, 5000, 10000, false, 134, 90, 745, 596},
        {"slide in starts far right", 2, 300, 0, 10000, false, 139 + 2048, 90, 745, 596},
        {"slide out leaves", -0 + 2, -300, 300, 10000, false, 139 + 2048, 90, 745, 596},
        {"move starts at the source", 1, 400, 0, 10000, false, 0, 0, 100, 100},
        {"move ends at the target", 1, 400, 400, 10000, false, 139, 90, 745, 596},
        {"a timeout stops it", 3, 300, 1000, 0, false, 139 + 331, 90 + 257, 82, 82},
        {"no animation", 0, 300, 0, 10000, false, 139, 90, 745, 596},
    };
    // The four fields are overwritten by every call, so they are compared before the next case
    // paints. Nothing needs to be drawn for that.
    for (const Case& c : cases) {
        timeInStateIs(c.elapsed, c.timeout);
        Game::paintTextBoxBackground(0, false, c.white, Game::defineElement(139, 90, 745, 596), 0, 0,
                                     c.animation, c.duration, Game::defineElement(0, 0, 100, 100));
        EXPECT_EQ(Game::ex_temp, c.x) << c.what;
        EXPECT_EQ(Game::ey_temp, c.y) << c.what;
        EXPECT_EQ(Game::ew_temp, c.w) << c.what;
        EXPECT_EQ(Game::eh_temp, c.h) << c.what;
    }
}

// The delay is exclusive: at 500 ms the middle of the element is still white, and at 501 ms the
// yellow outfit covers it. The two states are painted side by side so that one drawPending serves
// both.
TEST_F(FramesTest, SpinnerWaitsForItsDelayAndSmallShapes) {
    timeInStateIs(500);
    g->enterElement(0, 0, 200, 200);
    Game::paintProgressBar(-1);
    g->exitElement();
    timeInStateIs(501);
    g->enterElement(300, 0, 200, 200);
    Game::paintProgressBar(-1);
    g->exitElement();
    g->enterElement(600, 0, 30, 20);
    Game::drawRoundedFill(int(GREEN));
    // The arrow goes over the green fill, so a green middle at (615, 10) proves that direction 3
    // drew nothing.
    Game::drawArrow(3, false, false); // no such direction
    g->exitElement();
    g->enterElement(700, 50, 40, 1);
    Game::fillWithLightAndShadow(g, 0x808080);
    g->exitElement();
    Game::_drawCustomOutfit(1, g, 800, 0, 20, 20, 3);
    drawPending();
    EXPECT_EQ(pixel(100, 100), 0xFFFFFF);
    EXPECT_EQ(pixel(400, 100), YELLOW);
    EXPECT_EQ(pixel(600, 0), BLACK);
    EXPECT_EQ(pixel(601, 0), GREEN);
    EXPECT_EQ(pixel(615, 10), GREEN);
    // One pixel high: the top line, then both shadow lines over it and above it.
    EXPECT_EQ(pixel(710, 50), uint32_t(defaultpkg::CirrowGraphics::scaleColor(0x808080, 0xBB)));
    // Row 49 lies just outside the one-pixel element and has to stay black.
    EXPECT_EQ(pixel(710, 49), BLACK);
    EXPECT_EQ(pixel(805, 7), 0xFFEE99); // checked
}

} // namespace
