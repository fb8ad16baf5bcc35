/*
 * Packs small pictures built in code, reads the written files back and compares regions, palettes,
 * pixels and frame offsets with values worked out by hand. The sheet tests fill a SpriteSheets
 * through addGroup, give outfit ids a frame through setOutfit where they need one, and let pack()
 * write and decode the result into a SpriteData. Two tests leave the sheets out and call quantise
 * and packIndexes directly. The last one checks the text of the PackError that bad input raises.
 */
#include <gtest/gtest.h>

#include "PackError.h"
#include "PackedReader.h"
#include "SpriteSheets.h"

namespace {

using namespace packer;
using packer_test::readSprites;
using packer_test::SpriteData;

// Alpha is the top byte, then red, green and blue. RED and HALF_RED differ in alpha alone, so
// masking it off gives 0x00E02010 for both.
constexpr std::uint32_t RED = 0xFFE02010, HALF_RED = 0x80E02010, BLUE = 0xFF1020E0;

// A 10 x 8 canvas with a 6 x 4 picture at (2, 3), its right column half
// transparent.
Picture sample(std::uint32_t colour, std::uint32_t edge) {
    Picture p(10, 8);
    // The upper bounds are exclusive: columns 2 to 7 and rows 3 to 6, hence the 6 x 4 region and
    // the offset (2, 3) the tests expect.
    for (int y = 3; y < 7; ++y)
        for (int x = 2; x < 8; ++x) p.at(x, y) = x == 7 ? edge : colour;
    return p;
}

bool isPowerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit: 64 & 63 is 0, while 96 & 95 leaves 64. Zero would
    // pass that test too, so it is ruled out first.
    return n > 0 && (n & (n - 1)) == 0;
}

SpriteData pack(const SpriteSheets& sheets) {
    SpriteFiles files = sheets.write();
    return readSprites(files.outfits, files.palettes, files.images);
}

// The 20 comes back as the outfit's anchor. The variant inside the single frame chooses which
// picture of a sprite is drawn.
OutfitDef oneFrame(int tileWidth, int tileHeight, int transform = TRANS_NONE, int variant = 0) {
    OutfitDef o{"test.toml", "outfit", tileWidth, tileHeight, 20, 0, 0, {{0, 0, variant, 0, 0, transform}}};
    return o;
}

TEST(SpriteSheets, TrimsPacksAndKeepsEveryPixelThroughItsPalette) {
    SpriteSheets sheets;
    sheets.addGroup({"test.toml", {""}, {{"test.toml", "picture", {sample(RED, HALF_RED)}}}});
    sheets.setOutfit(4, oneFrame(10, 8));
    SpriteData d = pack(sheets);

    ASSERT_EQ(d.images.size(), 1u);
    ASSERT_LE(d.palettes.size(), d.images.size());
    const packer_test::ImageRecord& image = d.images[0];
    EXPECT_TRUE(isPowerOfTwo(image.width) && isPowerOfTwo(image.height));
    EXPECT_EQ(image.orientation, 0);
    // Rows are rounded up to whole bytes: 4 pixels at 1 bit give (4 + 7) / 8 = 1 byte.
    int rowBytes = (image.width * image.bpp + 7) / 8;
    EXPECT_EQ(d.blocks[0].size(), static_cast<std::size_t>(rowBytes * image.height));

    ASSERT_EQ(d.outfits.size(), static_cast<std::size_t>(OUTFIT_COUNT));
    const packer_test::Outfit& o = d.outfits[4];
    EXPECT_EQ(o.tileWidth, 10);
    EXPECT_EQ(o.anchor, 20);
    ASSERT_EQ(o.frames.size(), 1u);
    EXPECT_EQ(o.frames[0].dx, 2); // the trim moves into the frame offset
    EXPECT_EQ(o.frames[0].dy, 3);
    const packer_test::Region& r = d.regions[static_cast<std::size_t>(o.frames[0].region)];
    ASSERT_EQ(r.width, 6);
    ASSERT_EQ(r.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(d.pixel(r.image, r.x + x, r.y + y), x == 5 ? HALF_RED : RED);
    // The gutter repeats the edge; further out, transparent pixels keep the
    // edge's colour for filtering.
    EXPECT_EQ(d.pixel(r.image, r.x - 1, r.y), RED);
    EXPECT_EQ(d.pixel(r.image, r.x + 6, r.y + 3), HALF_RED);
    // The region's rows are 0 to 3 and row 4 is its gutter, so row 5 is the first beyond it; in
    // the same way column 6 is gutter and column 7 lies past it.
    EXPECT_EQ(d.pixel(r.image, r.x, r.y + 5), 0x00FFFFFFu & RED);
    EXPECT_EQ(d.pixel(r.image, r.x + 7, r.y), 0x00FFFFFFu & HALF_RED);

    // An id without content still has a record, with one frame that draws nothing.
    ASSERT_EQ(d.outfits[0].frames.size(), 1u);
    EXPECT_EQ(d.regions[static_cast<std::size_t>(d.outfits[0].frames[0].region)].width, 0);
}

TEST(SpriteSheets, AColourVariantSharesThePixelsAndHasItsOwnPalette) {
    SpriteSheets sheets;
    sheets.addGroup(
        {"test.toml", {"", "blue"}, {{"test.toml", "picture", {sample(RED, RED), sample(BLUE, BLUE)}}}});
    sheets.setOutfit(12, oneFrame(10, 8));
    sheets.setOutfit(13, oneFrame(10, 8, TRANS_NONE, 1));
    SpriteData d = pack(sheets);
    ASSERT_EQ(d.images.size(), 2u);
    // Both pictures have the same shape, so their indexes agree and one block serves two images;
    // only the palette tells red from blue.
    EXPECT_EQ(d.blockCount, 1);
    EXPECT_EQ(d.images[0].block, d.images[1].block);
    EXPECT_NE(d.images[0].palette, d.images[1].palette);
    const packer_test::Region& red = d.regions[static_cast<std::size_t>(d.outfits[12].frames[0].region)];
    const packer_test::Region& blue = d.regions[static_cast<std::size_t>(d.outfits[13].frames[0].region)];
    EXPECT_EQ(blue.image, 1);
    EXPECT_EQ(d.pixel(red.image, red.x + 1, red.y + 1), RED);
    EXPECT_EQ(d.pixel(blue.image, blue.x + 1, blue.y + 1), BLUE);
}

// A row of dark blues, then light yellows, over clear rows: the clear twins
// of the blues fill the palette, and a yellow's twin lies nearer its own
// visible yellow than any clear entry.
TEST(SpriteSheets, ClearPixelsStayClearWhenThePaletteIsFull) {
    constexpr int COLOURS = 256, ROWS = 3, BLUES = 128;
    Picture p(COLOURS, ROWS);
    for (int x = 0; x < COLOURS; ++x)
        p.at(x, 0) = (x < BLUES ? 0xFF000000u : 0xFFFFFF00u) | static_cast<std::uint32_t>(x);
    // Bleeding has to come before the reduction: it gives the clear pixels their neighbours'
    // colours, and those clear entries then compete with 256 visible colours for 256 places.
    bleed(p);
    Indexed reduced = quantise(p, "test.toml");
    ASSERT_EQ(reduced.palette.size(), 256u);
    for (int y = 0; y < ROWS; ++y)
        for (int x = 0; x < COLOURS; ++x) {
            std::uint32_t shown = reduced.palette[reduced.indexes[static_cast<std::size_t>(y * COLOURS + x)]];
            EXPECT_EQ(alphaOf(shown) != 0, y == 0) << x << ", " << y;
        }
}

// The offsets follow from the margins round the picture: left 2, top 3, right 10 - 2 - 6 = 2,
// bottom 8 - 3 - 4 = 1. A half turn puts the right and bottom margins first, giving (2, 1); ROT90
// gives bottom and left, (1, 2); ROT270 gives top and right, (3, 2). Left and right are equal, so
// mirroring changes none of them.
TEST(SpriteSheets, TransformedFramesAreOffsetInTheTurnedTile) {
    struct Case {
        int transform, dx, dy;
        // True for quarter turns, where the tile's width and height change places.
        bool swapped;
    };
    // The sample's picture lies at (2, 3), 6 x 4, in a 10 x 8 tile.
    const Case cases[] = {
        {TRANS_NONE, 2, 3, false},          {TRANS_MIRROR, 2, 3, false},       {TRANS_ROT180, 2, 1, false},
        {TRANS_MIRROR_ROT180, 2, 1, false}, {TRANS_ROT90, 1, 2, true},         {TRANS_ROT270, 3, 2, true},
        {TRANS_MIRROR_ROT90, 1, 2, true},   {TRANS_MIRROR_ROT270, 3, 2, true},
    };
    for (const Case& c : cases) {
        SpriteSheets sheets;
        sheets.addGroup({"test.toml", {""}, {{"test.toml", "picture", {sample(RED, RED)}}}});
        sheets.setOutfit(4, oneFrame(10, 8, c.transform));
        // The frame is copied because the SpriteData it comes from is a temporary that ends with
        // this statement; a reference would dangle.
        const packer_test::Frame f = pack(sheets).outfits[4].frames[0];
        EXPECT_EQ(f.transform, c.transform);
        EXPECT_EQ(f.dx, c.dx) << c.transform;
        EXPECT_EQ(f.dy, c.dy) << c.transform;
        EXPECT_EQ(f.swapped, c.swapped) << c.transform;
    }
}

TEST(SpriteSheets, PixelRowsArePaddedToBytesAtEveryWidth) {
    struct Case {
        int bits;
        std::vector<std::uint8_t> indexes;
        std::vector<std::uint8_t> bytes;
    };
    // 3 x 2 pictures: each row starts on a byte, the first pixel high.
    const Case cases[] = {
        {1, {1, 0, 1, 0, 1, 1}, {0b10100000, 0b01100000}},
        {2, {3, 2, 1, 0, 1, 2}, {0b11100100, 0b00011000}},
        {4, {1, 2, 3, 4, 5, 6}, {0x12, 0x30, 0x45, 0x60}},
        {8, {1, 2, 3, 4, 5, 255}, {1, 2, 3, 4, 5, 255}},
    };
    // At 2 bits the row 3, 2, 1 becomes 11 10 01 and two zero bits fill the byte: 0b11100100.
    for (const Case& c : cases) EXPECT_EQ(packIndexes(c.indexes, 3, 2, c.bits), c.bytes) << c.bits;
    // The argument is a number of colours, and the answer the smallest of 1, 2, 4 and 8 bits that
    // can number them: 16 still fits 4 bits, 17 needs 8.
    EXPECT_EQ(bitsPerPixelFor(2), 1);
    EXPECT_EQ(bitsPerPixelFor(3), 2);
    EXPECT_EQ(bitsPerPixelFor(16), 4);
    EXPECT_EQ(bitsPerPixelFor(17), 8);
}

TEST(SpriteSheets, ManySpritesSpreadOverSheetsWithinTheImageBounds) {
    SpriteSheets sheets;
    SheetGroup group{"test.toml", {""}, {}};
    for (int i = 0; i < 6; ++i) {
        Picture p(400, 400);
        // Each picture gets a flat colour of its own, with blue from 0 to 200 in steps of 40. No
        // outfit refers to them; the group alone puts them on sheets.
        for (std::uint32_t& c : p.argb) c = 0xFF000000u | static_cast<std::uint32_t>(i * 40);
        group.sprites.push_back({"test.toml", "picture " + std::to_string(i), {p}});
    }
    sheets.addGroup(group);
    SpriteData d = pack(sheets);
    EXPECT_GE(d.blockCount, 2);
    for (const packer_test::ImageRecord& s : d.images) {
        // Pixels and bytes are bounded separately, since at a low depth a large image can keep to
        // the byte limit and still hold too many pixels.
        EXPECT_LE(s.width * s.height, MAX_IMAGE_PIXELS);
        EXPECT_LE(s.width * s.height * s.bpp / 8, MAX_PIXEL_BYTES);
    }
}

TEST(SpriteSheets, StopsOnBrokenRules) {
    // Gives the reason of the PackError, or "no stop" when nothing was thrown, so a missing stop
    // fails the text search instead of passing unseen. The std::string is spelled out because both
    // returns must have one type.
    auto reason = [](auto&& action) {
        try {
            action();
        } catch (const PackError& e) {
            return e.reason();
        }
        return std::string("no stop");
    };
    SpriteSheets sheets;
    sheets.setOutfit(4, oneFrame(10, 8));
    EXPECT_NE(reason([&] { sheets.setOutfit(4, oneFrame(10, 8)); }).find("already defined"),
              std::string::npos);
    OutfitDef frameless = oneFrame(10, 8);
    frameless.frames.clear();
    EXPECT_NE(reason([&] { sheets.setOutfit(5, frameless); }).find("needs a frame"), std::string::npos);
    // A custom id lifts the need for a frame. The call also shows that the refused one before it
    // did not take id 5, or this would stop as already defined.
    frameless.customId = 1;
    EXPECT_EQ(reason([&] { sheets.setOutfit(5, frameless); }), "no stop");

    // A sheet side holds the picture but not its gutter.
    Picture poster(MAX_SHEET_SIDE, 16);
    for (std::uint32_t& c : poster.argb) c = RED;
    SpriteSheets huge;
    huge.addGroup({"big.toml", {""}, {{"big.toml", "poster", {poster}}}});
    huge.setOutfit(4, oneFrame(MAX_SHEET_SIDE, 16));
    // Only write() runs inside reason(), so the stop must come from there; addGroup and setOutfit
    // accept the poster.
    EXPECT_NE(reason([&] { huge.write(); }).find("does not fit a sheet"), std::string::npos);
}

} // namespace
