/*
 * Draws text through Graphics onto a real GL surface and reads the pixels back to see where the
 * ink lands, how it mixes with batched rectangles and how it treats alpha. One test looks at font
 * measures alone and needs no surface. The fixture takes the expected size of the text from the
 * default font, so the checks follow whatever face the system supplies. Pixels are read only after
 * drawPending, since a draw may still sit in the batch.
 */
#include "SurfaceFixture.h"

#include "javax/microedition/lcdui/Font.h"
#include "javax/microedition/lcdui/FontUtils.h"

#include <cstdlib>

namespace {

using com::tallowmere::memory::Reference;
using glorp_test::SurfaceFixture;
using javax::microedition::lcdui::Font;
using javax::microedition::lcdui::FontUtils;
using javax::microedition::lcdui::Graphics;

constexpr const char16_t* TEXT = u"MWM";
// Glyphs stand a little inside their advance and line box.
constexpr int INK_SLACK = 4;

TEST(FontTest, SizesAndStylesMapOntoSystemFaces) {
    Reference<Font> small = Font::getFont(0, Font::STYLE_PLAIN, Font::SIZE_SMALL);
    Reference<Font> medium = Font::getDefaultFont();
    Reference<Font> largeBold = Font::getFont(0, Font::STYLE_BOLD, Font::SIZE_LARGE);
    ASSERT_NE(small->_platformFont, nullptr);
    ASSERT_NE(medium->_platformFont, nullptr);
    ASSERT_NE(largeBold->_platformFont, nullptr);
    EXPECT_LT(small->getHeight(), medium->getHeight());
    EXPECT_LT(medium->getHeight(), largeBold->getHeight());
    EXPECT_GT(largeBold->charWidth(u'M'), small->charWidth(u'M'));
    EXPECT_GT(FontUtils::getBaseLine(medium.get()), 0);
    EXPECT_LT(FontUtils::getBaseLine(medium.get()), medium->getHeight());
    EXPECT_NE(Font::getFont(0, Font::STYLE_ITALIC, 0)->_platformFont, nullptr);
    EXPECT_EQ(Font::getFont(0, 3, 0)->_platformFont, nullptr); // no combined styles
    // Each call makes a new object. Both temporaries live until the comparison is over, so a freed
    // address can't be reused and make them look equal.
    EXPECT_NE(Font::getDefaultFont(), Font::getDefaultFont());
    EXPECT_EQ(medium->getBaselinePosition(), 0);
    EXPECT_EQ(largeBold->getBaselinePosition(), 0);
}

class GraphicsTextTest : public SurfaceFixture {
protected:
    void SetUp() override {
        SurfaceFixture::SetUp();
        font = Font::getDefaultFont();
        // The advances of TEXT, two Ms and one W; a change to TEXT needs a change here.
        width = font->charWidth(u'M') * 2 + font->charWidth(u'W');
        height = font->getHeight();
        ascent = FontUtils::getBaseLine(font.get());
        graphics->setColor(0xFFFFFF);
    }

    // The ink lies within the quad whose top-left corner is given, and
    // reaches near its edges.
    void expectTextIn(int left, int top, const char* what) {
        drawPending();
        // Looks 40 pixels past the quad on each side, so ink that strays outside moves an edge of
        // the box and fails a check instead of going unseen.
        Box lit = litBox(left - 40, top - 40, width + 80, height + 80);
        ASSERT_FALSE(lit.empty()) << what;
        EXPECT_GE(lit.left, left) << what;
        EXPECT_LE(lit.left, left + INK_SLACK) << what;
        EXPECT_LE(lit.right, left + width) << what;
        EXPECT_GE(lit.right, left + width - INK_SLACK) << what;
        // The height gets no lower bound: M and W have no descenders, so the ink stops short of
        // the bottom by an amount that depends on the face.
        EXPECT_GE(lit.top, top) << what;
        EXPECT_LE(lit.bottom, top + height) << what;
    }

    Reference<Font> font;
    int width = 0, height = 0, ascent = 0;
};

// The offsets are what Graphics is expected to apply, which the anchor names don't tell: BASELINE
// with LEFT puts the top of the line at the point, while TOP with HCENTER lifts it by the ascent.
// Halves round down, so a text 41 wide starts 20 pixels to the left.
TEST_F(GraphicsTextTest, AnchorsPlaceTheText) {
    struct AnchorCase {
        const char* what;
        int anchor;
        int left, top; // relative to the point drawn at
    };
    // Filled in once the font's measures are known.
    const AnchorCase cases[] = {
        {"top left", Graphics::TOP | Graphics::LEFT, 0, 0},
        {"baseline left", Graphics::BASELINE | Graphics::LEFT, 0, 0},
        {"bottom right", Graphics::BOTTOM | Graphics::RIGHT, -width, -height},
        {"top centre", Graphics::TOP | Graphics::HCENTER, -(width >> 1), -ascent},
        {"vertical centre", Graphics::VCENTER | Graphics::LEFT, 0, -(height >> 1)},
    };
    for (const AnchorCase& test : cases) {
        // Blacks out the previous case, whose ink would otherwise widen the lit box. The fill uses
        // the current colour, so white has to be set again for the text.
        graphics->setColor(0);
        graphics->fillRect(0, 0, 1024, 768);
        graphics->setColor(0xFFFFFF);
        graphics->drawString(TEXT, 300, 300, test.anchor);
        expectTextIn(300 + test.left, 300 + test.top, test.what);
    }
}

TEST_F(GraphicsTextTest, CharactersFollowTheTranslation) {
    graphics->translate(100, 50);
    graphics->drawChar(u'M', 20, 30, Graphics::BASELINE | Graphics::LEFT);
    drawPending();
    Box lit = litBox(0, 0, 300, 300);
    // Translation and position add up to 100 + 20 = 120 across and 50 + 30 = 80 down, the top left
    // corner of the glyph's quad.
    EXPECT_GE(lit.left, 120);
    EXPECT_LE(lit.left, 120 + INK_SLACK);
    EXPECT_GE(lit.top, 80);
    EXPECT_LE(lit.bottom, 80 + height);
}

TEST_F(GraphicsTextTest, TextDrawsAtOnceBetweenBatches) {
    graphics->setARGBColor(int(0xFE0000FF));
    graphics->fillRect(290, 290, 200, 60);
    EXPECT_EQ(graphics->_batchLength, 12);
    graphics->setColor(0xFFFFFF);
    graphics->drawSubstring(Reference<java::lang::String>(new java::lang::String(TEXT)), 1, 0, 300, 300, 0);
    EXPECT_EQ(graphics->_batchLength, 12); // nothing drawn, nothing closed
    graphics->drawString(TEXT, 300, 300, Graphics::TOP | Graphics::LEFT);
    EXPECT_EQ(graphics->_batchLength, 0); // the rectangle and the text are drawn
    graphics->setARGBColor(int(0xFE0000FF));
    graphics->fillRect(0, 0, 10, 10);
    EXPECT_EQ(graphics->_batchLength, 12); // a batch of its own
    drawPending();
    Box lit = litBox(295, 295, width + 10, height + 10);
    uint32_t ink = 0;
    // The rectangle has no red, so red in the middle row comes from the glyphs alone. More than
    // half strength shows that the text lies over the rectangle.
    for (int x = lit.left; x < lit.right; ++x) ink = std::max(ink, pixel(x, 300 + height / 2) & 0xFF0000);
    EXPECT_GT(ink, 0x800000u); // white text over the blue rectangle
}

TEST_F(GraphicsTextTest, TextWithoutAlphaDrawsOpaque) {
    graphics->setARGBColor(0x00FFFFFF);
    com::tallowmere::memory::ArrayReference<char16_t> chars = new com::tallowmere::memory::Array<char16_t>(3);
    chars[0] = u'x';
    chars[1] = u'M';
    chars[2] = u'M';
    graphics->drawChars(chars, 1, 2, 300, 300, Graphics::TOP | Graphics::LEFT);
    drawPending();
    Box lit = litBox(290, 290, 100, 60);
    ASSERT_FALSE(lit.empty());
    // Glyph edges may be blended, so only the brightest pixel counts. If alpha 0 were taken
    // literally, the box would be empty.
    uint32_t brightest = 0;
    for (int y = lit.top; y < lit.bottom; ++y)
        for (int x = lit.left; x < lit.right; ++x) brightest = std::max(brightest, pixel(x, y) & 0xFF);
    EXPECT_GT(brightest, 0xF0u);
}

} // namespace
