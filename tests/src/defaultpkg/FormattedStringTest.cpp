#include "src/defaultpkg/TextFixture.h"

#include "defaultpkg/FormattedString.h"

namespace {

using defaultpkg::FormattedString;
using Game = defaultpkg::AppMDZQuarn;
using Anchor = javax::microedition::lcdui::Graphics;

constexpr int WIDE = 500;
constexpr int NARROW = 40; // letters may end at x 33: the box less 3 left and twice 2 right

class FormattedStringTest : public glorp_test::TextFixture {
protected:
    static std::vector<int> lineEnds(FormattedString& f) {
        std::vector<int> ends;
        for (int line = 0; line < f.getLineCount(); ++line)
            ends.push_back(f.getLineStart(line) + f.getLineLength(line, f.getLineStart(line)));
        return ends;
    }
};

TEST_F(FormattedStringTest, BreaksLines) {
    struct Case {
        const char* what;
        int width;
        std::u16string text;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {"short", WIDE, u"AB", {2}},
        {"word split at the unit that overflows", NARROW, u"AAAAAAAAAA", {4, 8, 10}},
        {"overflow at a space skips the run", NARROW, u"AAAA  AA", {6, 8}},
        {"soft hyphen is a break", NARROW, u"AAA\uF007AAA", {4, 7}},
        {"visible hyphen after a space is none", NARROW, u"AA \uF006AAA", {3, 7}},
        {"zero-width break", NARROW, u"AAA\uF008AAA", {4, 7}},
        {"paragraph ends", WIDE, u"AB\uF004CD", {3, 5}},
        {"a unit wider than the line takes a line of its own", 8, u"WW", {1, 2}},
        {"no text", WIDE, u"", {}},
    };
    for (const Case& c : cases) {
        FormattedString f(c.width, FormattedString::UNBOUNDED, str(c.text));
        EXPECT_EQ(lineEnds(f), c.ends) << c.what;
    }
    FormattedString none(WIDE, 100, nullptr);
    EXPECT_EQ(none.getLineCount(), 0);
    EXPECT_EQ(none.getTextHeight(), 0);
}

TEST_F(FormattedStringTest, LineMetricsParagraphsAndGrowth) {
    FormattedString two(WIDE, FormattedString::UNBOUNDED, str(u"AB"));
    EXPECT_EQ(two.getLineWidth(0), 3 + 2 * LETTER + SPACING);
    EXPECT_EQ(two.getLineBaselineY(0), 4 + ASCENT + 1);
    EXPECT_EQ(two.paragraphs[0]->height, 0); // no paragraph end: no height
    EXPECT_EQ(two.height, two.getTextHeight());
    EXPECT_EQ(two.getTextHeight(), 4 + FONT_HEIGHT + 1);

    FormattedString ended(WIDE, FormattedString::UNBOUNDED, str(u"AB\uF004CD"));
    EXPECT_EQ(ended.paragraphs[0]->height, 4 + FONT_HEIGHT + 1 + 6);
    EXPECT_EQ(ended.paragraphs[1]->y, 26);
    EXPECT_EQ(ended.getLineBaselineY(1), 26 + 4 + ASCENT + 1);

    FormattedString flagged(WIDE, FormattedString::UNBOUNDED, str(u"AB\uF002CD"));
    ASSERT_EQ(flagged.getLineCount(), 2);
    EXPECT_EQ(flagged.getLineBaselineY(1), flagged.getLineBaselineY(0));

    FormattedString lines;
    std::u16string many;
    for (int i = 0; i < 10; ++i) many += u"A\uF004";
    lines.setText(WIDE, FormattedString::UNBOUNDED, str(many));
    EXPECT_EQ(lines.getLineCount(), 10);
    EXPECT_EQ(lines.lineCapacity, 16);
    EXPECT_EQ(lines.paragraphCapacity, 16);
    EXPECT_EQ(lines.getLineBaselineY(0), 15); // kept through the growth
    EXPECT_EQ(lines.getLineBaselineY(9), 9 * 26 + 15);

    FormattedString explicitFont(WIDE, FormattedString::UNBOUNDED, 0, str(u"AB"));
    EXPECT_EQ(explicitFont.getLineBaselineY(0), 4 + ASCENT); // style 7's top padding, style 13's spacing 0

    FormattedString hanging(NARROW, FormattedString::UNBOUNDED, str(u"\uF10AAAAA AAAA"));
    ASSERT_EQ(hanging.getLineCount(), 2);
    EXPECT_EQ(hanging.getLineWidth(1), 12 + 4 * LETTER + 3 * SPACING); // indented by the tab size
}

// An inline picture is drawn where the last glyph ended, on the line's
// baseline, by its own anchor: with "bottom left" its tile box stands on the
// baseline, and it advances the pen by the tile width.
TEST_F(FormattedStringTest, InlinePictureStandsOnTheBaselineAfterTheGlyphBefore) {
    FormattedString f(WIDE, FormattedString::UNBOUNDED, str(u"A\uE002A"));
    ASSERT_EQ(f.getLineCount(), 1);
    constexpr int ICON_TILE = 12, TILE_HEIGHT = 10;
    const int left = 3; // the default style's left padding
    EXPECT_EQ(f.getLineWidth(0), left + LETTER + ICON_TILE + LETTER);
    f.drawString(g, 100, 100);
    drawPending();
    const int baseline = 100 + f.getLineBaselineY(0);
    const int icon = 100 + left + LETTER; // the right edge of the 'A', without its letter spacing
    struct Probe {
        const char* what;
        int x, y;
        uint32_t colour;
    };
    const Probe probes[] = {
        {"the letter before", icon - LETTER, baseline - 1, 0xFFFFFF},
        {"the gap of its letter spacing", icon - 1, baseline - 1, 0x000000},
        {"the picture's left column", icon, baseline - 1, 0x00FF00},
        {"the picture's top row, a tile height above the baseline", icon, baseline - TILE_HEIGHT, 0x00FF00},
        {"nothing above the tile", icon, baseline - TILE_HEIGHT - 1, 0x000000},
        {"the picture's right column", icon + ICON_TILE - 1, baseline - 5, 0x00FF00},
        {"the letter after, one tile on", icon + ICON_TILE, baseline - 5, 0xFFFFFF},
    };
    for (const Probe& p : probes) EXPECT_EQ(pixel(p.x, p.y), p.colour) << p.what;
}

TEST_F(FormattedStringTest, DrawsRichText) {
    std::u16string rich = u"Plain \uF208green\uF000 words \uE002 icon~\uF004"
                          u"\uF109Centred\uF004"
                          u"Left\uF002Right\uF004"
                          u"Soft\uF007hyphenated\uF007words wrap here";
    FormattedString f(200, FormattedString::UNBOUNDED, str(rich));
    f.drawString(g, 100, 100);
    Game::graphics->drawMultiLineString(400, 100, 150, 200, 2, str(u"Wrapped text in font two, centred"),
                                        Anchor::HCENTER);
    drawPending();
    savePicture("rich-text");
    // The green word lies after "Plain " on the first line.
    int firstTop = 100 + f.getLineBaselineY(0) - 8;
    int greenStart = 100 + 3 + Game::stringWidth(0, str(u"Plain "));
    EXPECT_EQ(pixel(greenStart + 2, firstTop + 5), 0x00FF00);
    EXPECT_EQ(pixel(greenStart - 8, firstTop + 5), 0xFFFFFF);
    // The centred line's letters are centred on the box.
    int centredLine = 1;
    while (f.getLineParagraphStyle(centredLine) != CENTRED) ++centredLine;
    int centredTop = 100 + f.getLineBaselineY(centredLine) - 8;
    Box centred = litBox(100, centredTop, 200, 10);
    EXPECT_NEAR((centred.left + centred.right) / 2, 100 + 100 + 3 / 2, 4);
    // "Right" ends at the box's right edge.
    int rightLine = centredLine + 1;
    EXPECT_EQ(f.getLineBaselineY(rightLine + 1), f.getLineBaselineY(rightLine));
    Box right = litBox(250, 100 + f.getLineBaselineY(rightLine) - 8, 100, 10);
    EXPECT_EQ(right.right, 300 - 1); // the last glyph box is a pixel narrower than its advance
    Box wrapped = litBox(400, 100, 300, 200);
    EXPECT_FALSE(wrapped.empty());
    EXPECT_GT(wrapped.bottom - wrapped.top, FONT_HEIGHT);
}

} // namespace
