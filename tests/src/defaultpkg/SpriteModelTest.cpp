/*
 * Checks the way from the bundle's outfit, palette and image files to pixels on the surface. Small
 * writers turn plain records into file bytes, a test stores them in the bundle, and the game's
 * loaders read them back into static tables of Game. Order matters: outfit records first, then
 * palettes, then the image steps, because an image is built from a specification, a palette and a
 * pixel block together. Pixel unpacking and frame choice need none of this and are tested by
 * direct calls.
 */
#include "src/defaultpkg/BundleWriter.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include "defaultpkg/Outfit.h"
#include "defaultpkg/Palette.h"

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using glorp_test::Bytes;
using Game = defaultpkg::AppMDZQuarn;

// Colours are ARGB with alpha in the top byte. CLEAR has alpha 0, so a pixel of that colour leaves
// the background showing.
constexpr int RED = int(0xFFFF0000);
constexpr int GREEN = int(0xFF00FF00);
constexpr int BLUE = int(0xFF0000FF);
constexpr int CLEAR = 0;

// `block` is an index into the pixel blocks and `palette` one into the palettes, so two
// specifications can show one block in different colours. The records here are filled by position
// in braced lists, so reordering fields silently changes the test data.
struct Spec {
    int block, palette, orientation, bpp, width, height;
};
// `spec` is an index into the specifications; the rest is a rectangle within that picture. A width
// of 0 is allowed and draws nothing.
struct Region {
    int spec, x, y, width, height;
};
// `region` is an index into the regions. The offsets may be negative, and `swapped` exchanges the
// tile's width and height when the frame is placed.
struct Frame {
    int region, dx, dy, transform;
    bool swapped;
};
// With `ticksPerFrame` 0 the animation counter picks the frame directly instead of being divided
// first.
struct OutfitRecord {
    int tileWidth, tileHeight, anchor, ticksPerFrame, customId;
    std::vector<Frame> frames;
};

// Each list is preceded by its 16-bit count, and the single-byte fields must stay single bytes or
// everything after them shifts. `blocks` is passed in rather than worked out from the
// specifications, so that a test can declare a count the images file does not match.
Bytes outfitsFile(const std::vector<Spec>& specs, const std::vector<Region>& regions,
                  const std::vector<OutfitRecord>& outfits, int blocks) {
    Bytes b;
    b.zeros(3).s16(int(specs.size()));
    for (const Spec& s : specs)
        b.s16(s.block).s16(s.palette).u8(s.orientation).u8(s.bpp).s16(s.width).s16(s.height);
    b.s16(int(regions.size()));
    for (const Region& r : regions) b.s16(r.spec).s16(r.x).s16(r.y).s16(r.width).s16(r.height);
    b.s16(int(outfits.size()));
    for (const OutfitRecord& o : outfits) {
        b.s16(o.tileWidth).s16(o.tileHeight).s16(o.anchor).s16(o.ticksPerFrame).s16(o.customId);
        b.s16(int(o.frames.size()));
        for (const Frame& f : o.frames) b.s16(f.region).s16(f.dx).s16(f.dy).u8(f.transform).u8(f.swapped);
    }
    return b.s16(blocks);
}

// Each palette is its colour count, one byte, then 32-bit colours. An empty palette still writes
// its count of 0 and keeps its place, so later indexes do not move.
Bytes palettesFile(const std::vector<std::vector<int>>& palettes) {
    Bytes b;
    b.zeros(3).s16(int(palettes.size()));
    for (const std::vector<int>& colours : palettes) {
        b.s16(int(colours.size())).u8(1);
        for (int c : colours) b.s32(c);
    }
    return b;
}

// Empty pixel vectors make empty blocks.
Bytes imagesFile(const std::vector<std::vector<uint8_t>>& blocks) {
    Bytes b;
    b.zeros(5);
    for (const std::vector<uint8_t>& pixels : blocks) {
        if (pixels.empty()) {
            b.s32(0);
            continue;
        }
        // The length written is that of the compressed bytes, not of the pixels, because it tells
        // where the next block begins.
        std::vector<uint8_t> z = glorp_test::compressedBlock(pixels);
        b.s32(int(z.size())).raw(z);
    }
    return b;
}

// Position i is the flag for item i: {0, 1, 0} asks for item 1 alone.
ArrayReference<char> flags(std::vector<int> values) {
    ArrayReference<char> a = new Array<char>(int(values.size()));
    for (size_t i = 0; i < values.size(); ++i) a[int(i)] = char(values[i]);
    return a;
}

class SpriteModelTest : public glorp_test::ToolkitFixture {
protected:
    // Runs image steps until the image phase ends; the number of steps.
    static int loadAllImages(std::vector<int> directives) {
        // The loader keeps its position in static fields, so they are set back before each run;
        // otherwise it would go on from where the last one stopped.
        Game::_imageLoadingDirectives = flags(directives);
        Game::_nextResourceToLoad = 0;
        Game::_nextColorizationIdx = -1;
        // Starts at 1 because the call that returns true ends the loop without being added: four
        // calls returning false and one returning true give 5.
        int steps = 1;
        while (!Game::_loadImage()) ++steps;
        Game::_resourceStream = nullptr;
        return steps;
    }

    glorp_test::TestBundle bundle;
};

TEST_F(SpriteModelTest, ReadsSpecificationsRegionsAndOutfits) {
    bundle.write("outfits", outfitsFile({{0, 0, 0, 8, 4, 2}}, {{0, 0, 0, 4, 2}},
                                        {{4, 2, 20, 0, 0, {{0, -10, 3, 5, true}}}, {8, 9, 0, 0, 5, {}}}, 1));
    Game::_initOutfitSupport();
    ASSERT_EQ(Game::_imageCount, 1);
    // Reading the records makes a slot for each image but no picture; that takes the image steps.
    EXPECT_FALSE(Game::_images[0]);
    EXPECT_EQ(Game::_indexedImageCount, 1);
    EXPECT_EQ(Game::_imageSpecifications[0]->bitsPerPixel, 8);
    EXPECT_EQ(Game::_imageSpecifications[0]->width, 4);
    Reference<defaultpkg::Outfit> plain = Game::getOutfit(0);
    EXPECT_EQ(plain->anchor, 20);
    ASSERT_EQ(plain->getFrameCount(), 1);
    EXPECT_EQ(plain->frames[0]->xOffset, -10);
    EXPECT_EQ(plain->frames[0]->transform, 5);
    EXPECT_TRUE(plain->frames[0]->swapped);
    EXPECT_EQ(plain->frames[0]->region->specification, Game::_imageSpecifications[0]);
    // Its one frame needs image 0, which is not built yet. The custom outfit below has no frames
    // and counts as loaded at once.
    EXPECT_FALSE(plain->isCurrentlyLoaded());
    Reference<defaultpkg::Outfit> custom = Game::getOutfit(1);
    EXPECT_TRUE(custom->isCustom());
    EXPECT_EQ(custom->getFrameCount(), 0);
    EXPECT_TRUE(custom->isCurrentlyLoaded());
}

TEST_F(SpriteModelTest, ReadsOnlyTheNeededPalettes) {
    bundle.write("palettes", palettesFile({{RED, GREEN}, {BLUE}, {}}));
    Game::_loadPalettes(flags({0, 1, 0}));
    EXPECT_FALSE(Game::_palettes[0]);
    EXPECT_FALSE(Game::_palettes[2]);
    ASSERT_TRUE(Game::_palettes[1]);
    EXPECT_EQ(Game::_palettes[1]->getARGBs().length(), 1);
    EXPECT_EQ(Game::_palettes[1]->getARGBs()[0], BLUE);
    // A second call replaces the choice: palette 1 is dropped because its flag is now 0. Palette 2
    // is present but empty, which differs from the null of a palette that was not wanted.
    Game::_loadPalettes(flags({0, 0, 1}));
    EXPECT_FALSE(Game::_palettes[1]);
    EXPECT_EQ(Game::_palettes[2]->getARGBs().length(), 0);
}

TEST(ImageConversion, UnpacksEveryPixelWidthThroughThePalette) {
    struct Case {
        int bpp, width, height;
        std::vector<uint8_t> data;
        std::vector<int> indexes;
    };
    // Rows start on a whole byte and the highest bits come first. At 1 bit and width 3, 0b10100000
    // gives 1, 0, 1 and its other five bits are skipped; the next row starts with the next byte.
    // At 16 bits the high byte comes first: 0x01, 0x02 is 1 * 256 + 2 = 258.
    const Case cases[] = {
        {1, 3, 2, {0b10100000, 0b01000000}, {1, 0, 1, 0, 1, 0}},
        {2, 3, 1, {0b11100100}, {3, 2, 1}},
        {4, 3, 2, {0x12, 0x30, 0x45, 0x60}, {1, 2, 3, 4, 5, 6}},
        {8, 2, 1, {7, 255}, {7, 255}},
        {16, 1, 1, {0x01, 0x02}, {258}},
    };
    ArrayReference<int> colours = new Array<int>(300);
    // Each colour reveals its index: index 258 must come out as 1258. The table has 300 entries so
    // that 258 is within it.
    for (int i = 0; i < 300; ++i) colours[i] = 1000 + i;
    for (const Case& c : cases) {
        ArrayReference<char> data = new Array<char>(int(c.data.size()));
        for (size_t i = 0; i < c.data.size(); ++i) data[int(i)] = char(c.data[i]);
        ArrayReference<int> argb = new Array<int>(8);
        EXPECT_FALSE(defaultpkg::CirrowGraphics::_writeRGB(data, argb, c.width, c.height, colours, c.bpp, 0));
        for (size_t i = 0; i < c.indexes.size(); ++i)
            EXPECT_EQ(argb[int(i)], 1000 + c.indexes[i]) << c.bpp << " " << i;
    }
    ArrayReference<char> data = new Array<char>(6);
    ArrayReference<int> argb = new Array<int>(6);
    // The last argument is the orientation. The result is true for 1 and 3 and false for 0 and 2.
    EXPECT_TRUE(defaultpkg::CirrowGraphics::_writeRGB(data, argb, 2, 3, colours, 8, 1));
    EXPECT_TRUE(defaultpkg::CirrowGraphics::_writeRGB(data, argb, 2, 3, colours, 8, 3));
    EXPECT_FALSE(defaultpkg::CirrowGraphics::_writeRGB(data, argb, 2, 3, colours, 8, 2));
}

TEST_F(SpriteModelTest, BuildsEachWantedVariantInItsOwnStepAndDrawsItsFrames) {
    // Block 0 is wanted by specifications 0 and 1 (two palettes), block 1 by
    // nobody, block 2 is empty, and specification 3 has no area.
    std::vector<uint8_t> square(16 * 16, 1);
    for (int i = 0; i < 16; ++i) square[i * 16 + i] = 0; // a clear diagonal
    bundle.write(
        "outfits",
        outfitsFile({{0, 0, 0, 8, 16, 16}, {0, 1, 0, 8, 16, 16}, {1, 0, 0, 8, 4, 4}, {2, 0, 0, 8, 0, 4}},
                    {{0, 0, 0, 16, 16}, {1, 0, 0, 16, 16}, {1, 0, 0, 0, 16}},
                    {{40, 30, 1 | 2, 0, 0, {{0, -10, -20, 0, false}}},
                     {40, 30, 1 | 2, 0, 0, {{1, -10, -20, 0, true}}},
                     {16, 16, 20, 3, 0, {{0, 0, 0, 0, false}, {1, 0, 0, 0, false}, {2, 0, 0, 0, false}}}},
                    3));
    bundle.write("palettes", palettesFile({{CLEAR, RED}, {CLEAR, GREEN}}));
    bundle.write("images", imagesFile({square, std::vector<uint8_t>(16, 3), {}}));
    Game::_initOutfitSupport();
    Game::_loadPalettes(flags({1, 1}));
    // The progress counter is not set back by loadAllImages, so just the difference is compared.
    int before = Game::_progressCurrentStep;
    EXPECT_EQ(loadAllImages({1, 1, 0, 1}), 5); // two variants, one finishing step, the empty block, the end
    EXPECT_EQ(Game::_progressCurrentStep - before, 3);
    ASSERT_TRUE(Game::_images[0]);
    ASSERT_TRUE(Game::_images[1]);
    EXPECT_FALSE(Game::_images[2]);
    EXPECT_FALSE(Game::_images[3]);
    EXPECT_TRUE(Game::getOutfit(0)->isCurrentlyLoaded());

    // Offset (-10, -20), tile 40 × 30 centred at (100, 100): top-left (70, 65);
    // swapped, the box is 30 × 40 and the top-left (75, 60).
    g->drawOutfit(0, 100, 100);
    g->drawOutfit(1, 300, 100);
    g->drawOutfit(2, 500, 100, 3); // frame 1 of three
    g->drawOutfit(2, 600, 100, 6); // frame 2: a region without width draws nothing
    drawPending();
    // The clear diagonal does not shrink the box: column 0 is clear in row 0 only, so the left
    // edge stays at 70 and the right edge is 70 + 16 = 86.
    Box red = litBox(0, 0, 200, 200);
    EXPECT_EQ(red.left, 70);
    EXPECT_EQ(red.top, 65);
    EXPECT_EQ(red.right, 86);
    EXPECT_EQ(pixel(70, 65), 0x000000); // the clear diagonal
    // Column 10, row 3 of the picture, off the diagonal and so red.
    EXPECT_EQ(pixel(80, 68), 0xFF0000);
    Box green = litBox(200, 0, 200, 200);
    // The swapped box around (300, 100) starts at (285, 80), and the offset (-10, -20) moves it to
    // (275, 60).
    EXPECT_EQ(green.left, 275);
    EXPECT_EQ(green.top, 60);
    EXPECT_EQ(pixel(285, 66), 0x00FF00);
    // Counter 3 at 3 ticks a frame is frame 1, the green region. Anchor 20 is top and left, so
    // this is column 10, row 5 of it.
    EXPECT_EQ(pixel(510, 105), 0x00FF00);
    EXPECT_TRUE(litBox(580, 80, 60, 60).empty());
    savePicture("sprites");
}

using SpriteModelDeathTest = SpriteModelTest;

// /outfits counts the blocks of /images. When /images ends where a block
// would begin, it holds each block it has whole and the count is what is
// wrong; a block that runs past the end means /images was cut.
TEST_F(SpriteModelDeathTest, PixelBlocksThatAreNotThereAreBlamedOnTheFileThatIsWrong) {
    // The only specification wants block 2, so the loader has to get past blocks 0 and 1 to reach
    // it.
    bundle.write("outfits", outfitsFile({{2, 0, 0, 8, 2, 2}}, {}, {}, 3));
    bundle.write("palettes", palettesFile({{CLEAR, RED}}));
    Bytes twoBlocks = imagesFile({{1, 1, 1, 1}, {1, 1, 1, 1}});
    Bytes cutInTheSecond = twoBlocks;
    // One byte less leaves the second block shorter than its stated length, while the first stays
    // whole.
    cutInTheSecond.data.pop_back();
    struct Case {
        Bytes images;
        const char* said;
    };
    const Case cases[] = {
        {twoBlocks, "/outfits is damaged"},
        {cutInTheSecond, "/images is cut short"},
    };
    for (const Case& c : cases) {
        bundle.write("images", c.images);
        Game::_initOutfitSupport();
        Game::_loadPalettes(flags({1}));
        // The statement runs in a child process, which is the one that exits. The text is matched
        // against what the child writes to stderr.
        EXPECT_EXIT(loadAllImages({1}), testing::ExitedWithCode(EXIT_FAILURE), c.said);
    }
}

TEST(OutfitFrames, CounterIsDividedByTicksAndWrapped) {
    defaultpkg::Outfit slow(1, 1, 0, 3, 0, new Array<Reference<defaultpkg::OutfitFrame>>(4));
    // The counter is divided by 3 and wrapped at 4 frames: 11 / 3 = 3, and 12 / 3 = 4 wraps to 0.
    const int expected[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0};
    for (int counter = 0; counter <= 12; ++counter) EXPECT_EQ(slow.frameIndex(counter), expected[counter]);
    // With 0 ticks there is no division, just the wrap: 5 % 4 = 1.
    defaultpkg::Outfit direct(1, 1, 0, 0, 0, new Array<Reference<defaultpkg::OutfitFrame>>(4));
    EXPECT_EQ(direct.frameIndex(2), 2);
    EXPECT_EQ(direct.frameIndex(5), 1);
}

TEST_F(SpriteModelTest, DrawingStatesStackAndRecycle) {
    g->enterOpenGLOutfitState();
    g->addOpenGLOutfitRotate(64);
    g->enterOpenGLOutfitState();
    // A new state starts from the one around it, so it takes over the rotation of 64; the scale of
    // 4096 and alpha of 255 were never changed.
    EXPECT_EQ(g->_currentState->rotation, 64);
    EXPECT_EQ(g->_currentState->scaleX, 4096);
    EXPECT_EQ(g->_currentState->alpha, 255);
    g->addOpenGLOutfitRotate(10);
    auto inner = g->_currentState;
    g->exitOpenGLOutfitState();
    // The 10 added inside went with the inner state; the outer one was not turned to 74.
    EXPECT_EQ(g->_currentState->rotation, 64);
    g->exitOpenGLOutfitState();
    EXPECT_FALSE(g->_currentState);
    g->enterOpenGLOutfitState();
    // A recycled state must not bring back its old rotation when nothing surrounds it.
    EXPECT_EQ(g->_currentState->rotation, 0);
    g->exitOpenGLOutfitState();
    // Both states are free again, and the check accepts `inner` in either of the first two places
    // of the list.
    EXPECT_TRUE(g->_freeStates == inner || g->_freeStates->previous == inner);
}

} // namespace
