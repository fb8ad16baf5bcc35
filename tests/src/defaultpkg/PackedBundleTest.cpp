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

constexpr int OUTFIT_COUNT = 302;
constexpr int BITMAP_FONTS = 6;
constexpr uint32_t PARCHMENT = 0xFFF6DF;

class PackedBundleTest : public glorp_test::ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        host::useBundleDirectory(GLORP_PACKED_BUNDLE_DIR);
        Game::_initOutfitSupport();
        ArrayReference<char> all = new Array<char>(Game::_imageCount);
        for (int i = 0; i < Game::_imageCount; ++i) all[i] = 1;
        Game::_loadPalettes(all);
        Game::_imageLoadingDirectives = all;
        Game::_nextResourceToLoad = 0;
        Game::_nextColorizationIdx = -1;
        while (!Game::_loadImage()) {}
        Game::_resourceStream = nullptr;
        Game::_initFontSupport();
        Game::_initStyleSupport();
    }

    static Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }

    // The text panel as the frame painter lays it: corners, then edges and
    // interior tiled between them.
    void drawPanel(int x, int y, int w, int h) {
        Reference<defaultpkg::Outfit> corners = Game::getOutfit(OutfitNames::PANEL_CORNERS);
        int tw = corners->getTileWidth(), th = corners->getTileHeight();
        for (int ty = y + th; ty < y + h - th; ty += th)
            for (int tx = x + tw; tx < x + w - tw; tx += tw)
                g->drawOutfit(OutfitNames::PANEL_INTERIOR, tx, ty);
        for (int tx = x + tw; tx < x + w - tw; tx += tw) {
            g->drawOutfit(OutfitNames::PANEL_EDGES, tx, y, 0);
            g->drawOutfit(OutfitNames::PANEL_EDGES, tx, y + h - th, 5);
        }
        for (int ty = y + th; ty < y + h - th; ty += th) {
            g->drawOutfit(OutfitNames::PANEL_EDGES, x, ty, 2);
            g->drawOutfit(OutfitNames::PANEL_EDGES, x + w - tw, ty, 3);
        }
        g->drawOutfit(OutfitNames::PANEL_CORNERS, x, y, 0);
        g->drawOutfit(OutfitNames::PANEL_CORNERS, x + w - tw, y, 1);
        g->drawOutfit(OutfitNames::PANEL_CORNERS, x, y + h - th, 2);
        g->drawOutfit(OutfitNames::PANEL_CORNERS, x + w - tw, y + h - th, 3);
    }
};

TEST_F(PackedBundleTest, EveryOutfitHasItsRecordAndEveryImageIsBuilt) {
    ASSERT_EQ(Game::_outfits.length(), OUTFIT_COUNT);
    for (int id = 0; id < OUTFIT_COUNT; ++id) {
        Reference<defaultpkg::Outfit> o = Game::getOutfit(id);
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
        EXPECT_GT(font->charWidth(u'W'), font->charWidth(u'i')) << f;
        EXPECT_GE(font->charWidth(u' '), 1) << f;
        EXPECT_LE(font->charWidth(u' '), 63) << f;
    }
    EXPECT_EQ(Game::getFontId(StyleNames::BODY), FontNames::BODY);
    EXPECT_EQ(Game::getFontId(StyleNames::TITLE), FontNames::TITLE);
    EXPECT_TRUE(Game::hasSpeakCallback(StyleNames::SPEAKING));
    for (int s = 0; s < 13; ++s) EXPECT_GT(Game::getTabSize(s), 0) << s;
}

TEST_F(PackedBundleTest, TheInterfaceDrawsOnTheSurface) {
    drawPanel(120, 80, 560, 320);
    Game::_drawString(g, FontNames::TITLE, str(u"Garden Gate"), 400, 100, Anchor::HCENTER | Anchor::TOP);
    Game::_drawString(g, FontNames::BODY, str(u"Lead the little ones home\u2026"), 160, 180,
                      Anchor::LEFT | Anchor::TOP);
    Game::_drawString(g, FontNames::BODY_LIGHT, str(u"before the dusk creatures wake."), 160, 220,
                      Anchor::LEFT | Anchor::TOP);
    Game::_drawString(g, FontNames::SMALL, str(u"Rank 210 \u2022 Level 4"), 160, 270,
                      Anchor::LEFT | Anchor::TOP);
    for (int k = 0; k < 6; ++k)
        g->drawOutfit(OutfitNames::BAR_BUTTON, 160 + 54 * k, 440, k == 0 ? 0 : k == 5 ? 1 : 2);
    for (int k = 0; k < 6; ++k)
        g->drawOutfit(OutfitNames::BAR_BUTTON_PRESSED, 160 + 54 * k, 510, k == 0 ? 4 : k == 5 ? 3 : 2);
    Game::_drawString(g, FontNames::BUTTON, str(u"Play"), 322, 468, Anchor::HCENTER | Anchor::VCENTER);
    Game::_drawString(g, FontNames::BUTTON_PRESSED, str(u"Options"), 322, 538,
                      Anchor::HCENTER | Anchor::VCENTER);
    g->drawOutfit(OutfitNames::ARROW_LINE_UP, 760, 140);
    g->drawOutfit(OutfitNames::ARROW_LINE_DOWN, 760, 200, 1);
    g->drawOutfit(OutfitNames::ARROW_PAGE_BACK, 720, 280);
    g->drawOutfit(OutfitNames::ARROW_PAGE_NEXT, 800, 280);
    g->drawOutfit(OutfitNames::ICON_BACK, 80, 720);
    g->drawOutfit(OutfitNames::ICON_PAUSE, 200, 720, 1);
    g->drawOutfit(OutfitNames::SPINNER_RING, 860, 560, 0);
    g->drawOutfit(OutfitNames::SPINNER_FIREFLY, 860, 560, 0);
    drawPending();
    savePicture("packed-interface");
    uint32_t inside = pixel(400, 330); // the panel's interior, away from the text
    for (int shift : {0, 8, 16}) EXPECT_NEAR(channel(inside, shift), channel(PARCHMENT, shift), 6);
    EXPECT_FALSE(litBox(740, 120, 40, 40).empty()); // the up arrow
    Box title = litBox(200, 90, 400, 60);
    EXPECT_FALSE(title.empty());
}

TEST_F(PackedBundleTest, TheSplashBackgroundAndItsMirrorImageDecode) {
    using javax::microedition::lcdui::Image;
    Reference<Image> strip = Image::createImage(str(u"/splash-bg.png"));
    Reference<Image> mirror = Image::createImage(str(u"/splash-bg-flipx.png"));
    ASSERT_TRUE(strip && mirror);
    int w = strip->getWidth(), h = strip->getHeight();
    ASSERT_EQ(mirror->getWidth(), w);
    EXPECT_EQ(h, 768);
    ArrayReference<int> a = new Array<int>(w), b = new Array<int>(w);
    for (int row : {0, 600, 700}) {
        strip->getRGB(a, 0, w, 0, row, w, 1);
        mirror->getRGB(b, 0, w, 0, row, w, 1);
        for (int x = 0; x < w; ++x) ASSERT_EQ(a[x], b[w - 1 - x]) << row << " " << x;
    }
    for (const char16_t* name : {u"/splash-mdz.png", u"/splash-tlw.png", u"/splash-game.png"})
        EXPECT_TRUE(Image::createImage(str(name))) << std::string(name, name + 3);
}

} // namespace
