/*
 * Tests the checker that tells whether each text fits the places it is shown in, first with
 * made-up strings and then with the packed ones. A placement table in $check lists mode, area and
 * font per string; the report runs each loaded string through it and names the failures. The
 * second fixture also draws the fonts' own test texts and searches the picture for missing glyphs.
 */
#include "src/defaultpkg/AppMDZQuarn/toolkit/PaintedBundle.h"
#include "src/defaultpkg/TextFixture.h"

#include "support/ScratchFolder.h"

namespace {

using com::tallowmere::memory::Reference;
using Game = defaultpkg::AppMDZQuarn;

// Written to $check as bytes, so the values are part of the format. LINES limits the height of the
// wrapped text, PAGE lets it run to any number of lines.
enum Mode { LINE = 0, LINES = 1, PAGE = 2 };
constexpr int WIDE = 22;   // 1024 × 768
constexpr int NARROW = 83; // 796 × 42
constexpr int LOW = 110;   // 896 × 44
constexpr int BOX = 108;   // 565 × 154

struct Placement {
    int mode, area, font;
};
struct Record {
    int id;
    std::vector<Placement> placements;
};

class StringCheckTest : public glorp_test::TextFixture {
protected:
    // A record is a two-byte id, a count byte and three bytes per placement; id -1 ends the table.
    // A font of -1 goes out as the byte 0xFF.
    void check(const std::vector<Record>& records) {
        glorp_test::Bytes b;
        for (const Record& r : records) {
            b.s16(r.id).u8(int(r.placements.size()));
            for (const Placement& p : r.placements) b.u8(p.mode).u8(p.area).u8(p.font);
        }
        b.s16(-1);
        bundle.write("$check", b);
    }
    static std::string report() {
        Reference<java::lang::String> r = Game::stringCheckReport();
        std::string out;
        for (int i = 0; i < r->length(); ++i) out += char(r->charAt(i));
        return out;
    }
    // The separator goes between letters only, so three letters with a space give "A A A".
    static std::u16string letters(int n, std::u16string between = u"") {
        std::u16string s;
        for (int i = 0; i < n; ++i) s += (i > 0 ? between : u"") + u"A";
        return s;
    }
};

// A line of 120 letters is 839 px: too wide for 796, fine in 1024.
TEST_F(StringCheckTest, TheReportNamesEachFailingPlacement) {
    // Leaves a table holding nothing but its end mark, which must give an empty report.
    check({});
    EXPECT_EQ(report(), "");

    Game::_loadedStrings[0] = str(letters(120));
    Game::_loadedStrings[1] = str(letters(120) + u"\uF004B\uF004C\uF004");
    check({{0, {{LINE, NARROW, 0}, {LINE, WIDE, 0}}},
           {1, {{LINE, NARROW, 0}, {LINE, WIDE, 0}, {LINES, LOW, -1}}},
           {2, {{LINE, NARROW, 0}}}}); // not loaded: skipped
    // Each entry reads id=placement:code, with placements counted from 0. String 1 fails in 0 as
    // too wide (2) and in 2 as too tall (3), because its three lines do not fit into 44 px.
    EXPECT_EQ(report(), "0=0:2; 1=0:2,2:3");
}

// Code 0 is a fit, 1 a word that had to be split, 2 a line too wide and 3 text too tall. 140
// letters measure 140 * 6 + 139 = 979 px, more than the 796 of NARROW, and offer no place to
// break.
TEST_F(StringCheckTest, OnePlacementByMode) {
    struct Case {
        const char* what;
        std::u16string text;
        int font, area;
        bool multiLine, textBox;
        int code;
    };
    const Case cases[] = {
        {"one line fits", letters(10), 0, NARROW, false, false, 0},
        {"one line too wide", letters(120), 0, NARROW, false, false, 2},
        {"one line too low for its font", letters(3), 0, 999, false, false, 0},
        {"wraps at spaces", letters(60, u" ") + u"\uF004", -1, 97, true, false, 0},
        {"wraps at soft hyphens", letters(60, u"\uF007") + u"\uF004", -1, 97, true, false, 0},
        {"must split a word", letters(140) + u"\uF004", -1, NARROW, true, false, 1},
        {"taller than its area", u"A\uF004B\uF004C\uF004", 0, LOW, true, false, 3},
        {"a paged box takes any number of lines", letters(600, u" ") + u"\uF004", -1, BOX, true, true, 0},
        {"a paged box still breaks no word", letters(140) + u"\uF004", -1, BOX, true, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Game::_validateString(str(c.text), c.font, c.area, c.multiLine, c.textBox), c.code)
            << c.what;
}

TEST_F(StringCheckTest, TheIndexPointsAtEachRecordsLength) {
    glorp_test::Bytes en;
    en.zeros(3).s16(3);
    en.s16(0).s16(5).utf("abc"); // L = 5
    en.s16(5).s16(3).utf("x");   // L = 3
    en.s16(9).s16(2).utf("");    // L = 2
    bundle.write("en", en);
    Game::_initStringSupport();
    for (int id = 0; id < 327; ++id) {
        // The header takes 5 bytes and the id 2, so the first length is at 7. Each step adds 4
        // bytes of id and length plus L: 7 + 4 + 5 = 16, then 16 + 4 + 3 = 23. An id without a
        // record keeps 0, which no real length can have as the header lies there.
        int expected = id == 0 ? 7 : id == 5 ? 7 + 4 + 5 : id == 9 ? 7 + 4 + 5 + 4 + 3 : 0;
        EXPECT_EQ(Game::_stringOffsets[id], expected) << id;
    }
}

// The shipped texts in the shipped boxes, with a flow in which group 1
// holds every string.
class ShippedStringsTest : public glorp_test::PaintedBundle {};

TEST_F(ShippedStringsTest, EveryStringFitsEveryBoxItIsShownIn) {
    std::vector<TableSpec> tables = flow.tables();
    tables[5].rows = std::vector<std::vector<int64_t>>(327, {1});
    tables[8].rows = {{0}, {1}};
    startFlow(tables);
    Game::_initStringSupport();
    // Group 0 wants no strings, so whatever the check loads for itself must be gone again
    // afterwards.
    Game::_resourceGroupsToLoadLoader = Game::readResourceGroupFromDatabase(0);

    Game::_checkStrings();
    ASSERT_TRUE(Game::_stringCheckResult);
    std::string report;
    for (int i = 0; i < Game::_stringCheckResult->length(); ++i)
        report += char(Game::_stringCheckResult->charAt(i));
    EXPECT_EQ(report, "");
    // The table is left holding what the loader's own groups want: nothing here.
    for (int id = 0; id < 327; ++id) EXPECT_FALSE(Game::_loadedStrings[id]) << id;

    // Lowered first, so that it can only be up again if the second call raised it. That call also
    // takes the report away.
    Game::_fullRepaintInternal = false;
    Game::_checkStrings();
    EXPECT_FALSE(Game::_stringCheckResult);
    EXPECT_TRUE(Game::_fullRepaintInternal);

    // Every record of the table loads.
    std::string en = testing_support::readWholeFile(folder / "en");
    // The count is stored high byte first; the casts keep bytes from 0x80 up from turning
    // negative.
    int records = (uint8_t(en[3]) << 8) | uint8_t(en[4]);
    Game::_resourceGroupsToLoadLoader = Game::readResourceGroupFromDatabase(1);
    Game::_openStringDataStreamIfNeeded();
    // Returns false while there is more to load. The stream has to be opened after the groups are
    // chosen.
    while (!Game::_loadNextString()) {}
    int loaded = 0;
    for (int id = 0; id < 327; ++id) loaded += Game::_loadedStrings[id] ? 1 : 0;
    EXPECT_EQ(loaded, records);
    // Every loaded string has its placements, and they are checked.
    std::string placements = testing_support::readWholeFile(folder / "$check");
    // Six bytes are the smallest record with one placement: 2 for the id, 1 for the count, 3 for
    // the placement.
    EXPECT_GE(placements.size(), size_t(records) * 6);
    EXPECT_EQ(Game::stringCheckReport()->length(), 0);
}

// Each font's checker text shows every glyph it claims, and no red box.
TEST_F(ShippedStringsTest, TheFontCheckShowsNoMissingGlyph) {
    for (int font = 0; font < 6; ++font) {
        // Paints over the previous font's text, which would otherwise be counted again.
        g->setColor(0);
        g->fillRect(0, 0, WIDTH, HEIGHT);
        Reference<defaultpkg::FontData> data = Game::getFont(font);
        ASSERT_TRUE(data->_isAvailableForFontTester()) << font;
        defaultpkg::FormattedString::drawMultiLineString(g, 0, 0, WIDTH, HEIGHT, font,
                                                         data->_getFontCheckerTestString(), 0);
        drawPending();
        std::vector<uint8_t> rgba(size_t(WIDTH) * HEIGHT * 4);
        glReadPixels(0, 0, WIDTH, HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int red = 0;
        for (size_t p = 0; p < rgba.size(); p += 4)
            if (rgba[p] >= 192 && rgba[p + 1] == 0 && rgba[p + 2] == 0) ++red;
        EXPECT_EQ(red, 0) << "font " << font;
        // A font that drew nothing would also show no red, so some ink is required too.
        EXPECT_FALSE(litBox(0, 0, WIDTH, HEIGHT).empty()) << font;
    }
}

} // namespace
