/*
 * Loads the whole packed bundle through the game's own loaders, then checks it from three sides:
 * the tables of outfits, images, palettes, fonts and styles, a painted interface, and the splash
 * pictures. The fixture does the loading afresh for each test, so the tests read the static state
 * of Game without building it themselves. The drawing test sends everything to one surface,
 * flushes it, and samples a few places instead of comparing a whole picture. The splash test goes
 * past the outfit tables and opens its pictures by name.
 */
#include "BundleFiles.h"
#include "ToolkitFixture.h"

#include "defaultpkg/ContentNames.h"
#include "defaultpkg/FontData.h"
#include "defaultpkg/Outfit.h"
#include "defaultpkg/Palette.h"
#include "javax/microedition/lcdui/Image.h"

// The bundle as the build packs it from content/, read by the game's own loaders.
namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using defaultpkg::FontNames;
using defaultpkg::OutfitNames;
using defaultpkg::StyleNames;
using Anchor = javax::microedition::lcdui::Graphics;
using Frames = defaultpkg::quarn::Frames;

// Compared for equality, so adding or removing an outfit in the content means changing this number
// too.
constexpr int OUTFIT_COUNT = 302;
constexpr int BITMAP_FONTS = 6;
constexpr uint32_t PARCHMENT = 0xFFF6DF;

class PackedBundleTest : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // The directory has to be switched before loadEveryImage, or the images would be looked
        // for wherever the base fixture left it.
        host::useBundleDirectory(GLORP_PACKED_BUNDLE_DIR);
        loadEveryImage();
        Game::_initFontSupport();
        Game::_initStyleSupport();
    }

    // The length is passed along in UTF-16 units, so the text is not measured by a terminating
    // zero.
    static Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }
};

TEST_F(PackedBundleTest, EveryOutfitHasItsRecordAndEveryImageIsBuilt) {
    // Fatal on a mismatch, because the loop below asks for every id up to the expected count.
    ASSERT_EQ(Game::_outfits.length(), OUTFIT_COUNT);
    for (int id = 0; id < OUTFIT_COUNT; ++id) {
        Reference<defaultpkg::Outfit> o = Game::getOutfit(id);
        // A custom outfit may have no frames of its own; any other needs at least one.
        EXPECT_TRUE(o->isCustom() || o->getFrameCount() > 0) << id;
    }
    EXPECT_LE(Game::_palettes.length(), Game::_imageCount);
    for (int i = 0; i < Game::_imageCount; ++i) EXPECT_TRUE(Game::_images[i]) << i;
    for (int id : {OutfitNames::ARROW_LINE_UP, OutfitNames::BAR_BUTTON_PRESSED, OutfitNames::SPINNER_RING,
                   OutfitNames::FONT_BODY})
        EXPECT_TRUE(Game::getOutfit(id)->isCurrentlyLoaded()) << id;
    // The pressed bar is the normal bar's pixels through another palette.
    Reference<defaultpkg::Outfit> normal = Game::getOutfit(OutfitNames::BAR_BUTTON);
    Reference<defaultpkg::Outfit> pressed = Game::getOutfit(OutfitNames::BAR_BUTTON_PRESSED);
    EXPECT_EQ(normal->frames[0]->region->specification->pixelBlock,
              pressed->frames[0]->region->specification->pixelBlock);
    EXPECT_NE(normal->frames[0]->region->specification->palette,
              pressed->frames[0]->region->specification->palette);
}

TEST_F(PackedBundleTest, FontsAndStylesReadBackWithinTheirLimits) {
    for (int f = 0; f < BITMAP_FONTS; ++f) {
        Reference<defaultpkg::FontData> font = Game::getFont(f);
        ASSERT_TRUE(font) << f;
        EXPECT_EQ(font->getId(), f);
        // Rules out a width table that was read back as one constant value.
        EXPECT_GT(font->charWidth(u'W'), font->charWidth(u'i')) << f;
        EXPECT_GE(font->charWidth(u' '), 1) << f;
        EXPECT_LE(font->charWidth(u' '), 63) << f;
    }
    EXPECT_EQ(Game::getFontId(StyleNames::BODY), FontNames::BODY);
    EXPECT_EQ(Game::getFontId(StyleNames::TITLE), FontNames::TITLE);
    EXPECT_TRUE(Game::hasSpeakCallback(StyleNames::SPEAKING));
    // Covers styles 0 to 12.
    for (int s = 0; s < 13; ++s) EXPECT_GT(Game::getTabSize(s), 0) << s;
}

// The game's own painters with the packed art: panel, bars, arrows, spinner.
TEST_F(PackedBundleTest, TheInterfaceDrawsOnTheSurface) {
    Game::paintTextBoxBackground(0, false, false, Game::defineElement(120, 80, 560, 320), 0, 0, 0, 0, -1);
    Game::_drawString(g, FontNames::TITLE, str(u"Garden Gate"), 400, 100, Anchor::HCENTER | Anchor::TOP);
    Game::_drawString(g, FontNames::BODY, str(u"Lead the little ones home\u2026"), 160, 180,
                      Anchor::LEFT | Anchor::TOP);
    Game::_drawString(g, FontNames::BODY_LIGHT, str(u"before the dusk creatures wake."), 160, 220,
                      Anchor::LEFT | Anchor::TOP);
    Game::_drawString(g, FontNames::SMALL, str(u"Rank 210 \u2022 Level 4"), 160, 270,
                      Anchor::LEFT | Anchor::TOP);
    const struct {
        int y, index, flags, font;
        const char16_t* label;
    } buttons[] = {{440, 0, 0, FontNames::BUTTON, u"Play"},
                   {510, 1, 1, FontNames::BUTTON_PRESSED, u"Options"},
                   {580, 2, 0, FontNames::BUTTON, u"More games"}};
    // The background is painted inside an entered element, the label after leaving it, so the
    // label needs screen coordinates: 320 is the bar's middle, 160 + 320 / 2. Rows 70 apart with
    // bars 60 high leave 10 pixels between them.
    for (const auto& b : buttons) {
        g->enterElement(160, b.y, 320, 60);
        Game::drawDecoratedBackground2(220, b.index, false, b.flags);
        g->exitElement();
        Game::_drawString(g, b.font, str(b.label), 320, b.y + 28, Anchor::HCENTER | Anchor::VCENTER);
    }
    const struct {
        int x, y, direction;
        bool pressed;
    } arrows[] = {{740, 120, Frames::UP, false},
                  {740, 180, Frames::DOWN, true},
                  {700, 260, Frames::LEFT, false},
                  {780, 260, Frames::RIGHT, true}};
    for (const auto& a : arrows) {
        g->enterElement(a.x, a.y, 44, 46);
        Game::drawArrow(a.direction, a.pressed, false);
        g->exitElement();
    }
    g->drawOutfit(OutfitNames::ICON_BACK, 80, 720);
    g->drawOutfit(OutfitNames::ICON_PAUSE, 200, 720, 1);
    // The clock is put 5000 past the entry and 5000 short of the timeout, so the screen counts as
    // neither just entered nor expired.
    Game::_entryTime = 1000; // long enough into a loading screen for the spinner
    Game::_timeout = 1000 + 10000;
    Game::_clock->_time = 1000 + 5000;
    g->enterElement(800, 500, 120, 120);
    Game::paintProgressBar(-1);
    g->exitElement();
    // The pixel reads below need the queued drawing to have reached the surface first.
    drawPending();
    savePicture("packed-interface");
    uint32_t inside = pixel(400, 330); // the panel's interior, away from the text
    // Compared channel by channel with a little slack: the lowest byte, 0xDF or 223, passes from
    // 217 to 229.
    for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(inside, shift), channel(PARCHMENT, shift), 6);
    EXPECT_FALSE(litBox(740, 120, 44, 46).empty()); // the up arrow
    EXPECT_FALSE(litBox(200, 90, 400, 60).empty()); // the title
    // The sample is the centre of the spinner's element: 800 + 120 / 2 and 500 + 120 / 2.
    EXPECT_NE(pixel(860, 560), 0xFFFFFFu);          // the spinner over the white fill
}

// The strip and its mirror image span the screen once between them, folding
// under the studio cards; a wider strip would only slow the first frame.
TEST_F(PackedBundleTest, TheSplashBackgroundAndItsMirrorImageDecode) {
    using javax::microedition::lcdui::Image;
    constexpr int SCREEN_WIDTH = 1024;
    Reference<Image> strip = Image::createImage(str(u"/splash-bg.png"));
    Reference<Image> mirror = Image::createImage(str(u"/splash-bg-flipx.png"));
    ASSERT_TRUE(strip && mirror);
    int w = strip->getWidth(), h = strip->getHeight();
    // Fatal because both row buffers and the reversed index below use this one width.
    ASSERT_EQ(mirror->getWidth(), w);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(2 * w, SCREEN_WIDTH);
    ArrayReference<int> a = new Array<int>(w), b = new Array<int>(w);
    for (int row : {0, 600, 700}) {
        strip->getRGB(a, 0, w, 0, row, w, 1);
        mirror->getRGB(b, 0, w, 0, row, w, 1);
        // Column x of the strip matches the column equally far from the mirror's right edge: at a
        // width of 512, column 0 pairs with 511.
        for (int x = 0; x < w; ++x) ASSERT_EQ(a[x], b[w - 1 - x]) << row << " " << x;
    }
    for (const char16_t* name : {u"/splash-mdz.png", u"/splash-tlw.png", u"/splash-game.png"})
        EXPECT_TRUE(Image::createImage(str(name))) << std::string(name, name + 3);
}

} // namespace
