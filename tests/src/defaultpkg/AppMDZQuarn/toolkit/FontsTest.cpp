#include "src/defaultpkg/TextFixture.h"

#include "defaultpkg/BitmapFontData.h"

namespace {

using defaultpkg::BitmapFontData;
using Game = defaultpkg::AppMDZQuarn;

class FontsTest : public glorp_test::TextFixture {};

TEST_F(FontsTest, ResourceFillsTheTableAndSkipsOtherRecordKinds) {
    ASSERT_TRUE(Game::getFont(0));
    EXPECT_FALSE(Game::getFont(1)); // a one-byte record of another kind
    ASSERT_TRUE(Game::getFont(2));
    EXPECT_EQ(Game::getFont(2)->getId(), 2);
    EXPECT_FALSE(Game::getFont(3));
    EXPECT_EQ(Game::getFont(7)->getId(), 7);
    EXPECT_EQ(Game::_getPlatformFont(true), 6);
    EXPECT_EQ(Game::_getPlatformFont(false), 7);
    auto& font = static_cast<BitmapFontData&>(*Game::getFont(0));
    EXPECT_EQ(font.getHeight(), FONT_HEIGHT);
    EXPECT_EQ(font.charWidth(u'W'), 10);
    EXPECT_EQ(font.charWidth(u'!'), 7);      // slot with no value
    EXPECT_EQ(font.charWidth(u'\u4E00'), 7); // page beyond the table
    EXPECT_EQ(font.charWidth(u'\uF006'), 7); // measured by the string code as '-', not here
    EXPECT_EQ(BitmapFontData::valueOf(font.glyphTable, u'0'), BitmapFontData::NO_VALUE); // absent page slot
    EXPECT_EQ(BitmapFontData::valueOf(font.glyphTable, u'-'), 1);
    EXPECT_EQ(BitmapFontData::valueOf(font.glyphTable, u'~'), 200 - 256);
}

using FontsDeathTest = FontsTest;

TEST_F(FontsDeathTest, ACutOrLyingFontFileEndsTheGameNamingIt) {
    const std::vector<uint8_t> whole = fontFile().data;
    // Before the table count, inside a page count, a page without its
    // values, the accent table's count, the records, inside the first and
    // before the last.
    for (size_t kept : {3, 5, 8, 74, 156, 170, int(whole.size()) - 1}) {
        glorp_test::Bytes cut;
        cut.data.assign(whole.begin(), whole.begin() + long(kept));
        bundle.write("fnt", cut);
        EXPECT_EXIT(Game::_initFontSupport(), testing::ExitedWithCode(EXIT_FAILURE), "/fnt is cut short")
            << kept;
    }
    struct Lie {
        int at;
        uint8_t value;
        const char* problem;
    };
    const int glyphTable = FIRST_FONT_RECORD + 14, glyphOutfit = FIRST_FONT_RECORD + 7;
    const int accentTable = FIRST_FONT_RECORD + 16;
    const Lie lies[] = {
        {4, 0x7F, "/fnt is cut short"},                                 // more glyph pages than bytes left
        {10, 2, "/fnt is filling a character page past its last slot"}, // slots 2 to 64
        {glyphTable, 1, "/fnt is naming a table or an outfit it does not hold"},
        {accentTable, 0xFE, "/fnt is naming a table or an outfit it does not hold"},
        {glyphOutfit, 9, "/fnt is naming a table or an outfit it does not hold"},
    };
    for (const Lie& lie : lies) {
        glorp_test::Bytes lying;
        lying.data = whole;
        lying.data[size_t(lie.at)] = lie.value;
        bundle.write("fnt", lying);
        EXPECT_EXIT(Game::_initFontSupport(), testing::ExitedWithCode(EXIT_FAILURE), lie.problem) << lie.at;
    }
}

TEST_F(FontsTest, StylesReadUnsignedAndStyleThirteenTakesTheExplicitFont) {
    EXPECT_EQ(Game::getTopPadding(DEFAULT), 4);
    EXPECT_EQ(Game::getLeftPadding(DEFAULT), 3);
    EXPECT_EQ(Game::getAlignment(HANGING), 0x80);
    EXPECT_EQ(Game::getTabSize(-1), 27);
    EXPECT_EQ(Game::needsFgPaintCallback(RIGHT), 1);
    EXPECT_EQ(Game::needsBgPaintCallback(RIGHT), 0);
    EXPECT_TRUE(Game::hasSpeakCallback(RIGHT));
    EXPECT_EQ(Game::getFontId(13), 0);
    Game::_setDynamicDefaultStyle(2, 0x50);
    EXPECT_EQ(Game::getFontId(13), 2);
    EXPECT_EQ(Game::getAlignment(13), 0x50);
    EXPECT_EQ(Game::getTabSize(13), 4 * SPACE);
    EXPECT_EQ(Game::getLeftPadding(13), 0);
}

TEST_F(FontsTest, WidthsFollowSpacingStylesTabsAndHyphens) {
    struct Case {
        std::u16string text;
        int width;
    };
    const Case cases[] = {
        {u"", 0},
        {u"A", LETTER},
        {u"AA", 2 * LETTER + SPACING},
        {u"A A", 2 * LETTER + SPACE}, // no spacing on either side of a space
        {u"AAA", 3 * LETTER + 2 * SPACING},
        {u"A\uF208AA", 3 * LETTER},                       // font 2 has no spacing from the switch on
        {u"A\uF208A\uF000AA", 4 * LETTER + SPACING},      // back to the run's font
        {u"A\uF007A", 2 * LETTER + SPACING},              // a soft hyphen inside a run is nothing
        {u"AA\uF007", 2 * LETTER + 2 * SPACING + HYPHEN}, // and a hyphen at its end
        {u"A\uF006", LETTER + SPACING + HYPHEN},
        {u"A\uF009A", 2 * LETTER + SPACE},
        {u"A\uF001A", 27 + LETTER},
        {u"A\uE002A", LETTER + 12 + LETTER},
    };
    for (const Case& c : cases) EXPECT_EQ(Game::stringWidth(0, str(c.text)), c.width) << int(c.text.size());
    struct Tab {
        int style, x, advance;
    };
    for (Tab t : {Tab{-1, 10, 17}, Tab{-1, 27, 27}, Tab{HANGING, 5, 7}, Tab{HANGING, 0, 12}})
        EXPECT_EQ(Game::_processSpecialCharacter(nullptr, t.x, 0, u'\uF001', 0, t.style, false), t.advance)
            << t.x;
}

TEST_F(FontsTest, AnchorsPlaceTheRunAndAMissingGlyphShowsRed) {
    using Anchor = javax::microedition::lcdui::Graphics;
    int drawn = Game::_drawString(g, 0, str(u"AA"), 500, 100, Anchor::RIGHT | Anchor::TOP);
    EXPECT_EQ(drawn, 2 * LETTER + SPACING);
    Game::_drawString(g, 0, str(u"AA"), 500, 200, Anchor::HCENTER | Anchor::BOTTOM);
    Game::_drawString(g, 0, str(u"~"), 100, 300, Anchor::LEFT | Anchor::BASELINE);
    EXPECT_EQ(Game::_drawString(g, 0, nullptr, 0, 0, 0), 0);
    drawPending();
    // Right and top: the run ends at x, its cell top is the ascent below y less the baseline offset.
    Box right = litBox(400, 50, 200, 100);
    EXPECT_EQ(right.left, 500 - 13);
    EXPECT_EQ(right.right, 500 - 13 + 12);
    EXPECT_EQ(right.top, 100 + ASCENT - 8);
    Box centred = litBox(400, 150, 200, 100);
    EXPECT_EQ(centred.left, 500 - 6);
    EXPECT_EQ(centred.bottom, 200 - (FONT_HEIGHT - ASCENT) - 8 + 10);
    uint32_t missing = pixel(103, 295);
    EXPECT_GE(channel(missing, 16), 192);
    EXPECT_EQ(channel(missing, 8), 0);
    Box box = litBox(90, 280, 40, 40);
    EXPECT_EQ(box.right - box.left, 7); // the default width
    EXPECT_EQ(box.bottom - box.top, 10);
}

} // namespace
