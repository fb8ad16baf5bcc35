/*
 * Runs the packer's content readers on small inputs and compares what they produce byte by byte,
 * or field by field through Reader and readSprites. Input files are written to a scratch folder,
 * and a reader takes their path together with the ids parsed from NAMES. Broken forms of the same
 * input then go through stopOf, which turns a thrown PackError into one string, so a refusal is
 * compared as exactly as a result. The expected bytes hold ids from NAMES, so a changed id there
 * changes them too.
 */
#include <gtest/gtest.h>

#include "BitmapFonts.h"
#include "Names.h"
#include "PackError.h"
#include "PackedReader.h"
#include "PictureManifest.h"
#include "SplashPictures.h"
#include "Tables.h"
#include "Texts.h"
#include "support/ScratchFolder.h"

namespace {

using namespace packer;
using packer_test::Reader;
using testing_support::ScratchFolder;
using testing_support::writeWholeFile;

// Ids that the expected bytes below repeat: FONT_A at 170 is the outfit number a font record
// holds, and BODY at 3 gives the offset of its style record. [styles] has to stay the last
// section, because the styles test appends more names to this text and they must land in that
// section.
const char* NAMES = R"(
[outfits]
ARROW = 4
ARROW_DOWN = 5
FONT_A = 170
FONT_B = 171
FONT_C = 172
FONT_D = 173
FONT_E = 174
FONT_F = 175
[strings]
TITLE = 56
ABOUT = 15
[sounds]
CLICK = 23
CLICK_AGAIN = 24
[fonts]
A = 0
B = 1
C = 2
D = 3
E = 4
F = 5
[styles]
BODY = 3
LIGHT = 4
)";

// The reason a step stops the build with, or "no stop".
template <typename Step>
std::string stopOf(Step&& step) {
    // Only PackError is turned into text. Another exception leaves this function and fails the
    // test, so a crash in a reader cannot pass for a stop.
    try {
        step();
    } catch (const PackError& e) {
        // The file is left out of the result, so the expected strings need no scratch path.
        return e.entry() + ": " + e.reason();
    }
    // A step that runs through gives a text that none of the expected stops equals, so a missing
    // refusal shows up as a failed comparison.
    return "no stop";
}

// A content file and the stop each of its broken forms gives.
using BrokenForm = std::pair<const char*, const char*>;

// googletest builds a new fixture for each test, so files written by one test are not seen by the
// next. Within one test the folder keeps its files: a dot.svg written at the start still serves
// the broken forms at the end.
class ContentTest : public testing::Test {
protected:
    Names names = Names::parse(NAMES, "names.toml");
    ScratchFolder folder;

    // Taking the array by reference lets N be deduced from the initialiser. The forms are written
    // one after another to the same path, so the reader meets one broken form at a time. A failure
    // prints the source that caused it.
    template <std::size_t N, typename Read>
    void expectStops(const std::string& path, const BrokenForm (&broken)[N], Read read) {
        for (const auto& [source, stop] : broken) {
            writeWholeFile(path, source);
            EXPECT_EQ(stopOf([&] { read(path); }), stop) << source;
        }
    }

    // Sets only the characters, which is what decides whether a text can be shown: with "Hi" a
    // label holding U+00F6 is refused.
    BitmapFonts fontsOf(const std::u16string& characters) {
        BitmapFonts fonts;
        fonts.characters = characters;
        return fonts;
    }
};

TEST_F(ContentTest, NamesAreDefinedOnceAndBecomeConstantClasses) {
    // The last two arguments matter only when the name is unknown; here the lookup succeeds.
    EXPECT_EQ(names.id("outfits", "ARROW", "f", "e"), 4);
    EXPECT_NE(names.header().find("struct OutfitNames {\n    static constexpr int ARROW = 4;"),
              std::string::npos);
    // The sounds end in their count, one past the highest id, for the game
    // and the packer alike.
    EXPECT_NE(names.header().find("struct SoundNames {\n    static constexpr int CLICK = 23;\n"
                                  "    static constexpr int CLICK_AGAIN = 24;\n"
                                  "    static constexpr int COUNT = 25;\n};"),
              std::string::npos);
    // The count follows the highest id and not the number of names: two sounds with ids 23 and 24
    // give 24 + 1 = 25.
    EXPECT_EQ(names.kind("sounds").count, 25);
    // The ids 302, 128 and 255 each lie one past the highest id of their kind, so a limit that
    // moves by one is noticed. COUNT is refused as a sound name because the header writes a
    // constant of that name itself.
    const BrokenForm broken[] = {
        {"[outfits]\nA = 4\nB = 4\n", "outfits.B: id 4 is already A"},
        {"[outfits]\nA = 302\n", "outfits.A: the id must be a number from 0 to 301"},
        {"[styles]\nA = 128\n", "styles.A: the id must be a number from 0 to 127"},
        {"[sounds]\nA = 255\n", "sounds.A: the id must be a number from 0 to 254"},
        {"[sounds]\nCOUNT = 3\n", "sounds.COUNT: COUNT is the count of the kind, which the build writes"},
        {"[outfits]\nlower = 1\n", "outfits.lower: a name is capitals, digits and _"},
        {"[colours]\nA = 1\n", "colours: not a kind of id"},
    };
    for (const auto& [text, stop] : broken)
        EXPECT_EQ(stopOf([&] { Names::parse(text, "names.toml"); }), stop);
    // The fourth argument becomes the entry of the stop, so a caller can name the place that used
    // the unknown name. The third, the file, does not appear in the text stopOf builds.
    EXPECT_EQ(stopOf([&] { names.id("outfits", "ARROWS", "f.toml", "outfit ARROWS"); }),
              "outfit ARROWS: unknown outfits name ARROWS");
}

// Calls markupToText directly, without a file. The flag paragraphs separates a text, whose lines
// each end in U+F004, from a label, which gets no end mark and may not hold a line break.
TEST_F(ContentTest, MarkupBecomesTheInBandCharacters) {
    struct Case {
        const char* source;
        bool paragraphs;
        std::u16string text;
    };
    // Markup that takes a name adds the id to a base: style BODY is 0xF100 + 3 = U+F103, word
    // LIGHT is 0xF200 + 4 = U+F204 and outfit ARROW is 0xE000 + 4 = U+E004. A doubled [ gives one
    // plain [, and a ] without an opening bracket stays as it is, so "[[1]" becomes "[1]".
    const Case cases[] = {
        {"Play", false, u"Play"},
        {"[style BODY]One\nTwo", true, u"\uF103One\uF004Two\uF004"},
        {"a [word LIGHT]green[/word] lamp", true, u"a \uF204green\uF000 lamp\uF004"},
        {"[outfit ARROW][tab]x[nbsp]y[hyphen]z[soft-hyphen][break][flag][page]", true,
         u"\uE004\uF001x\uF009y\uF006z\uF007\uF008\uF002\uF003\uF004"},
        {"[[1] {0} caf\xC3\xA9", false, u"[1] {0} caf\u00E9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(markupToText(c.source, c.paragraphs, names, "en.toml", "string"), c.text) << c.source;
    // The three bytes of the last case are the UTF-8 form of U+E001, which lies in the range that
    // outfit markup produces. Accepted as typed, it could not be told from [outfit] with id 1.
    const std::pair<const char*, const char*> stray[] = {
        {"[bold]x", "string, [bold]: unknown markup"},
        {"x[/word]", "string, [/word]: no [word] to close"},
        {"[word BODY]x", "string: [word] is not closed by [/word]"},
        {"[word BODY]x\ny[/word]", "string: [word] is not closed by [/word] before the line ends"},
        {"[style NOPE]x", "string, [style NOPE]: unknown styles name NOPE"},
        {"open [ bracket", "string: a [ is not closed"},
        {"\xEE\x80\x81", "string: the private character U+E001 is written as markup"},
    };
    // These run with paragraphs on, so the case with a line break reaches the check for an open
    // [word] and is not stopped as a label of two lines.
    for (const auto& [source, stop] : stray)
        EXPECT_EQ(stopOf([&] { markupToText(source, true, names, "en.toml", "string"); }), stop) << source;
    EXPECT_EQ(stopOf([&] { markupToText("a\nb", false, names, "en.toml", "string"); }),
              "string: a label is one line");
}

TEST_F(ContentTest, TextsAndTheirCheckPlacementsAreWrittenInIdOrder) {
    // TITLE is written before ABOUT although its id is higher (56 against 15), so the expected
    // order can only come from sorting by id.
    writeWholeFile(folder / "en.toml", R"(
[TITLE]
label = "Hi"
check = [{ mode = "line", area = 24, font = "A" }, { mode = "lines", area = 108 }]
[ABOUT]
text = "Yo"
check = [{ mode = "page", area = 97 }]
)");
    TextFiles files = readTexts(folder / "en.toml", names, fontsOf(u"HiYo"));
    // Reading starts after the first three bytes, which this test does not check. The count of
    // strings comes next.
    Reader table(files.table, 3);
    EXPECT_EQ(table.u16(), 2);
    // ABOUT (15) first: id, block length, then the UTF block.
    EXPECT_EQ(table.u16(), 15);
    // The block length takes in the two bytes of the UTF length that follows: 2 + 5 = 7 here and 2
    // + 2 = 4 for TITLE.
    EXPECT_EQ(table.u16(), 7);
    EXPECT_EQ(table.u16(), 5);
    EXPECT_EQ(table.take(5), (Bytes{'Y', 'o', 0xEF, 0x80, 0x84})); // paragraph end, three bytes
    EXPECT_EQ(table.u16(), 56);
    EXPECT_EQ(table.u16(), 4);
    EXPECT_EQ(table.u16(), 2);
    // TITLE is a label, so its two letters have no paragraph end behind them, unlike the text of
    // ABOUT.
    EXPECT_EQ(table.take(2), (Bytes{'H', 'i'}));
    EXPECT_TRUE(table.atEnd());
    // For each string: the id in two bytes, the number of placements, then mode, area and font for
    // each. Line is 0, lines is 1 and page is 2, and 0xFF stands where no font is given. So ABOUT
    // reads 0, 15, 1, then 2, 97, 0xFF. Two bytes of 0xFF close the list in the place of an id.
    EXPECT_EQ(files.check, (Bytes{0, 15, 1, 2, 97, 0xFF, 0, 56, 2, 0, 24, 0, 1, 108, 0xFF, 0xFF, 0xFF}));
}

TEST_F(ContentTest, TextsStopOnWhatTheGameCannotShowOrCheck) {
    // A check list is required even for a correct label, and the mode decides what else is needed:
    // "line" wants a font and refuses a text with more than one paragraph. Area 23 is refused
    // where 24 passes. The index in check[0] counts from zero.
    const BrokenForm broken[] = {
        {"[NOPE]\nlabel = \"Hi\"\ncheck = [{ mode = \"line\", area = 24, font = \"A\" }]",
         "string NOPE: unknown strings name NOPE"},
        {"[TITLE]\nlabel = \"H\xC3\xB6\"\ncheck = [{ mode = \"line\", area = 24, font = \"A\" }]",
         "string TITLE: the bitmap fonts have no glyph for U+00F6"},
        {"[TITLE]\nlabel = \"Hi\"",
         "string TITLE: needs the boxes it is shown in, check = [{ mode, area, font }]"},
        {"[TITLE]\nlabel = \"Hi\"\ncheck = [{ mode = \"line\", area = 24 }]",
         "string TITLE.check[0]: a single line needs its font"},
        {"[TITLE]\nlabel = \"Hi\"\ncheck = [{ mode = \"line\", area = 23, font = \"A\" }]",
         "string TITLE.check[0].area: not a text area of the string check"},
        {"[TITLE]\ntext = \"Hi\\nHi\"\ncheck = [{ mode = \"line\", area = 24, font = \"A\" }]",
         "string TITLE.check[0]: a text of several paragraphs is not a single line"},
    };
    // Only H and i have glyphs here, so the umlaut is the one character that can cause a glyph
    // stop.
    expectStops(folder / "en.toml", broken,
                [&](const std::string& path) { readTexts(path, names, fontsOf(u"Hi")); });
}

TEST_F(ContentTest, StylesAreNineBytesEachWithoutGaps) {
    std::string styles;
    // Thirteen names in id order, the fewest styles the reader accepts. BODY and LIGHT stand at
    // positions 3 and 4 because NAMES already gives them those ids.
    for (const char* name :
         {"S0", "S1", "S2", "BODY", "LIGHT", "S5", "S6", "S7", "S8", "S9", "S10", "S11", "S12"})
        styles += std::string("[[style]]\nname = \"") + name + "\"\nfont = \"B\"\ntab = 24\n";
    // The new names continue the [styles] section that ends NAMES and fill the ids around 3 and 4,
    // so 0 to 12 have no gap.
    std::string namesText = std::string(NAMES) + "S0 = 0\nS1 = 1\nS2 = 2\nS5 = 5\nS6 = 6\nS7 = 7\nS8 = 8\n"
                                                 "S9 = 9\nS10 = 10\nS11 = 11\nS12 = 12\n";
    Names all = Names::parse(namesText, "names.toml");
    // BODY is already among the thirteen, so adding a full record for it makes a second
    // declaration.
    writeWholeFile(
        folder / "styles.toml",
        styles +
            "[[style]]\nname = \"BODY\"\nfont = \"F\"\nalign = \"right vcentre indent\"\n"
            "padding = [1, 2, 3, 4]\nline_spacing = 5\ntab = 200\ncallbacks = [\"foreground\", \"speak\"]\n");
    EXPECT_EQ(stopOf([&] { readStyles(folder / "styles.toml", all); }),
              "style BODY: the style is declared twice");
    // Cuts the plain BODY record out, from its header up to the header of LIGHT. The full record
    // is then appended at the end, which puts BODY last in the file but fourth by id, so its place
    // in the result shows that records are ordered by id.
    std::string once = styles.substr(0, styles.find("[[style]]\nname = \"BODY\""));
    once += styles.substr(styles.find("[[style]]\nname = \"LIGHT\""));
    writeWholeFile(
        folder / "styles.toml",
        once +
            "[[style]]\nname = \"BODY\"\nfont = \"F\"\nalign = \"right vcentre indent\"\n"
            "padding = [1, 2, 3, 4]\nline_spacing = 5\ntab = 200\ncallbacks = [\"foreground\", \"speak\"]\n");
    Bytes bytes = readStyles(folder / "styles.toml", all);
    // Four bytes before the records, the last of them the count, then 13 records of 9 bytes: 4 +
    // 117 = 121. The assertion ends the test on a wrong size, because the iterators below would
    // otherwise run past the end.
    ASSERT_EQ(bytes.size(), 4u + 9 * 13);
    EXPECT_EQ(bytes[3], 13);
    // BODY has id 3, so its record covers bytes 31 to 39. They are the font id (F is 5), one byte
    // for the three align words, the four paddings, the line spacing, the tab and one byte for
    // both callbacks.
    EXPECT_EQ(Bytes(bytes.begin() + 4 + 9 * 3, bytes.begin() + 4 + 9 * 4),
              (Bytes{5, 0x8A, 1, 2, 3, 4, 5, 200, 5}));

    writeWholeFile(folder / "styles.toml", "[[style]]\nname = \"BODY\"\nfont = \"A\"\ntab = 24\n");
    EXPECT_EQ(stopOf([&] { readStyles(folder / "styles.toml", all); }),
              "styles: at least 13 styles are needed");
    // Only S0, S1, S2 and BODY are left, fewer than the 13 needed, yet the stop is about the tab.
    // The fields of a record are therefore checked before the number of styles.
    writeWholeFile(folder / "styles.toml", once.substr(0, once.find("[[style]]\nname = \"LIGHT\"")) +
                                               "[[style]]\nname = \"BODY\"\nfont = \"A\"\ntab = 0\n");
    EXPECT_EQ(stopOf([&] { readStyles(folder / "styles.toml", all); }),
              "style BODY.tab: needs a number from 1 to 255");
}

TEST_F(ContentTest, FontsShareOneGlyphTableAndKeepTheirOwnWidths) {
    // The characters are declared once for all fonts. The space is not among them, but each font
    // still gets a width for it below.
    std::string fonts = "characters = \"AB\"\n";
    const char* letters[] = {"A", "B", "C", "D", "E", "F"};
    for (const char* l : letters)
        fonts +=
            std::string("[[font]]\nname = \"") + l + "\"\noutfit = \"FONT_" + l +
            "\"\nfamily = \"Quicksand\"\nstyle = \"Bold\"\nsize = 20\nfill = [\"#ffffff\", \"#f38701\"]\n"
            "outline = \"#2a1f2d\"\noutline_width = 2.0\nletter_spacing = -1\n";
    writeWholeFile(folder / "fonts.toml", fonts);
    SpriteSheets sheets;
    // The call has two results: the font table it returns and the glyph outfits it adds to sheets.
    BitmapFonts packed = readFontManifest(folder / "fonts.toml", names, sheets);
    Reader r(packed.fnt, 3);
    EXPECT_EQ(r.u8(), 1);
    // Glyphs: two pages; page 0 absent, page 1 slots 1 and 2 ('A', 'B') frames 0 and 1.
    EXPECT_EQ(r.s16(), 2);
    // Characters are split into pages of 64: A is 65 = 1 * 64 + 1, so page 1, slot 1. The bytes
    // are 0 for the absent page 0, then for page 1 two slots starting at slot 1, with frames 0 and
    // 1.
    EXPECT_EQ(r.take(5), (Bytes{0, 2, 1, 0, 1}));
    EXPECT_EQ(r.s16(), 0); // no accents
    EXPECT_EQ(r.s8(), 6);
    // Widths use the same pages as the glyphs, but one table for each font. The space is 32, so it
    // is slot 32 of page 0, and a run of one slot. Page 1 holds a run of two from slot 1, the
    // widths of A and B.
    for (int font = 0; font < 6; ++font) {
        EXPECT_EQ(r.s16(), 2);
        EXPECT_EQ(r.take(2), (Bytes{1, 32})); // the space on page 0
        // The width is measured from the font face, so only its bounds are fixed here.
        int space = r.u8();
        EXPECT_GE(space, 1);
        EXPECT_LE(space, MAX_SPACE_WIDTH);
        EXPECT_EQ(r.take(2), (Bytes{2, 1}));
        EXPECT_EQ(r.u8(), packed.widths[static_cast<std::size_t>(font)][0]);
        r.u8();
    }
    EXPECT_EQ(r.s8(), 0);
    EXPECT_EQ(r.u8(), 6);
    for (int font = 0; font < 6; ++font) {
        EXPECT_EQ(r.u8(), 0);  // a bitmap font
        EXPECT_EQ(r.s8(), -1); // letter spacing
        // The four bytes skipped here and the four further down are left unchecked, but they must
        // be passed to keep the reader in step with the record.
        r.skip(4);
        EXPECT_EQ(r.s16(), 170 + font);
        EXPECT_EQ(r.s16(), -1);
        r.skip(4);
        // The first byte is 0 in all six records, the shared glyph table, while the second counts
        // up with the font and picks its own widths.
        EXPECT_EQ(r.take(4), (Bytes{0, static_cast<std::uint8_t>(font), 0xFF, 0xFF}));
    }
    EXPECT_TRUE(r.atEnd());
    EXPECT_TRUE(sheets.hasOutfit(170) && sheets.hasOutfit(175));

    // The four characters replaced are the two quotes and the two letters between them. The stop
    // names font A because it is the first in the manifest.
    std::string missing = fonts;
    missing.replace(missing.find("\"AB\""), 4, "\"A\xE2\x98\x83\""); // a snowman
    writeWholeFile(folder / "fonts.toml", missing);
    EXPECT_EQ(stopOf([&] {
                  SpriteSheets s;
                  readFontManifest(folder / "fonts.toml", names, s);
              }),
              "font A: Quicksand Bold has no glyph for U+2603");
    std::string many = fonts;
    std::string chars;
    // Builds 129 different characters, one more than allowed: 94 from 0x21 to 0x7E, then 35 from
    // U+00C0 to U+00E2. The jump leaves out 0x7F to 0xBF, which would bring in control characters.
    for (int c = 0x21; c < 0x21 + 129; ++c) {
        char16_t u = static_cast<char16_t>(c < 0x7F ? c : 0xC0 + c - 0x7F);
        if (u < 0x80)
            chars += static_cast<char>(u);
        else
            chars += {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F))};
    }
    // The list holds a double quote and a backslash, so it needs a TOML literal string in triple
    // single quotes. Its lone single quote does not close that.
    many.replace(many.find("\"AB\""), 4, "'''" + chars + "'''");
    writeWholeFile(folder / "fonts.toml", many);
    EXPECT_EQ(stopOf([&] {
                  SpriteSheets s;
                  readFontManifest(folder / "fonts.toml", names, s);
              }),
              "characters: 129 glyphs, more than the 128 frames a font may have");
    std::string tall = fonts;
    // The replacement touches the first match only, so just font A grows. The stop goes on with a
    // measured height, which is why only its beginning is compared.
    tall.replace(tall.find("size = 20"), 9, "size = 120");
    writeWholeFile(folder / "fonts.toml", tall);
    EXPECT_NE(stopOf([&] {
                  SpriteSheets s;
                  readFontManifest(folder / "fonts.toml", names, s);
              }).find("font A: the glyph height is"),
              std::string::npos);
    std::string absent = fonts;
    absent.replace(absent.find("Quicksand"), 9, "Nowhere Sans");
    writeWholeFile(folder / "fonts.toml", absent);
    EXPECT_EQ(stopOf([&] {
                  SpriteSheets s;
                  readFontManifest(folder / "fonts.toml", names, s);
              }),
              "font A: the face Nowhere Sans Bold is not installed");
}

TEST_F(ContentTest, ManifestFramesComeFromSvgLayersAndTurnWithoutNewPixels) {
    // The two layers have empty space around their rectangles, which shows that a frame stores an
    // offset to its drawn pixels: left begins at x = 2, right at x = 12.
    writeWholeFile(folder / "dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">
  <g id="left"><rect x="2" y="2" width="6" height="4" fill="#77a31f"/></g>
  <g id="right"><rect x="12" y="2" width="6" height="6" fill="#77a31f"/></g></svg>)");
    // The colour to replace is written in capitals but matches the lower-case one in the SVG. The
    // dusk variant of ARROW is stored under another outfit name, FONT_A, so it turns up as outfit
    // 170. ARROW_DOWN has no frames of its own and takes those of ARROW.
    writeWholeFile(folder / "pictures.toml", R"(
[colours.dusk]
"#77A31F" = "#3b839c"
[[outfit]]
name = "ARROW"
variants = { dusk = "FONT_A" }
tile = [20, 10]
anchor = "centre"
frames = [{ svg = "dot.svg", layer = "left" }, { svg = "dot.svg", layer = "right", at = [1, 0] }]
[[outfit]]
name = "ARROW_DOWN"
like = "ARROW"
transform = "rot90"
)");
    SpriteSheets sheets;
    readPictureManifest(folder / "pictures.toml", names, sheets);
    // Packing and reading back go through all three files, because an outfit leads to a region, an
    // image record, a palette and a block of pixels.
    SpriteFiles files = sheets.write();
    packer_test::SpriteData d = packer_test::readSprites(files.outfits, files.palettes, files.images);
    // Outfits are found by id: ARROW is 4, ARROW_DOWN 5 and FONT_A 170.
    const packer_test::Outfit& up = d.outfits[4];
    EXPECT_EQ(up.anchor, 3);
    ASSERT_EQ(up.frames.size(), 2u);
    EXPECT_EQ(up.frames[0].dx, 2);
    // The layer begins at 12, and at = [1, 0] moves it by one.
    EXPECT_EQ(up.frames[1].dx, 13);
    const packer_test::Outfit& down = d.outfits[5];
    EXPECT_EQ(down.tileWidth, 10); // the turned tile
    // Both outfits point to the same region, so the turned one adds no pixels. The turn is kept in
    // the transform and in swapped, and the 20 by 10 tile becomes 10 wide.
    EXPECT_EQ(down.frames[0].region, up.frames[0].region);
    EXPECT_EQ(down.frames[0].transform, TRANS_ROT90);
    EXPECT_TRUE(down.frames[0].swapped);
    const packer_test::Region& green = d.regions[static_cast<std::size_t>(up.frames[0].region)];
    const packer_test::Region& blue = d.regions[static_cast<std::size_t>(d.outfits[170].frames[0].region)];
    // One pixel in from the corner lies inside the rectangle. The value is alpha, red, green,
    // blue, with full alpha.
    EXPECT_EQ(d.pixel(green.image, green.x + 1, green.y + 1), 0xFF77A31Fu);
    EXPECT_EQ(d.pixel(blue.image, blue.x + 1, blue.y + 1), 0xFF3B839Cu);

    // An unknown key such as size is refused and not skipped, so a misspelt key cannot go
    // unnoticed.
    const BrokenForm broken[] = {
        {"[[outfit]]\nname = \"ARROW\"\ntile = [20, 10]\nframes = [{ svg = \"dot.svg\", layer = \"middle\" "
         "}]",
         "outfit ARROW.frames[0]: no element with id middle"},
        {"[[outfit]]\nname = \"NOPE\"\ntile = [20, 10]\nframes = [{ svg = \"dot.svg\" }]",
         "outfit NOPE: unknown outfits name NOPE"},
        {"[[outfit]]\nname = \"ARROW\"\ntile = [20, 10]\nframes = [{ svg = \"dot.svg\", size = 3 }]",
         "outfit ARROW.frames[0]: unknown key size"},
        {"[[outfit]]\nname = \"ARROW\"\nframes = [{ svg = \"dot.svg\" }]",
         "outfit ARROW: needs a tile = [width, height]"},
        {"[[outfit]]\nname = \"ARROW\"\ntile = [20, 10]\nanchor = \"middle\"\nframes = [{ svg = \"dot.svg\" "
         "}]",
         "outfit ARROW.anchor: unknown anchor word middle"},
    };
    // Each form gets new sheets, so no outfit is left over from the form before.
    expectStops(folder / "pictures.toml", broken, [&](const std::string& path) {
        SpriteSheets s;
        readPictureManifest(path, names, s);
    });
}

TEST_F(ContentTest, SplashPicturesAreWrittenAsPngAndStopOnBadNames) {
    // Only the leftmost of four columns is drawn. An even picture would look the same mirrored,
    // and the comparison of a.png with b.png would then prove nothing.
    writeWholeFile(folder / "dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2">
  <rect width="1" height="2" fill="#f38701"/></svg>)");
    writeWholeFile(folder / "splash.toml",
                   "[[picture]]\nfile = \"a.png\"\nsvg = \"dot.svg\"\n"
                   "[[picture]]\nfile = \"b.png\"\nsvg = \"dot.svg\"\ntransform = \"mirror\"\n");
    BundleFiles files = readSplashManifest(folder / "splash.toml");
    ASSERT_EQ(files.size(), 2u);
    // The first four bytes of the PNG signature.
    EXPECT_EQ(Bytes(files["a.png"].begin(), files["a.png"].begin() + 4), (Bytes{0x89, 'P', 'N', 'G'}));
    EXPECT_NE(files["a.png"], files["b.png"]);
    Picture p(3, 1);
    p.at(0, 0) = 1;
    // In a row of three, column 0 moves to 3 - 1 - 0 = 2.
    EXPECT_EQ(mirrored(p).at(2, 0), 1u);
    // The transform rot90 is valid for an outfit in the picture manifest but refused here.
    const BrokenForm broken[] = {
        {"[[picture]]\nfile = \"../a.png\"\nsvg = \"dot.svg\"",
         "picture ../a.png: a bundle PNG file name, without a folder"},
        {"[[picture]]\nfile = \"a.png\"\nsvg = \"dot.svg\"\ntransform = \"rot90\"",
         "picture a.png.transform: none or mirror"},
    };
    expectStops(folder / "splash.toml", broken, [](const std::string& path) { readSplashManifest(path); });
}

TEST_F(ContentTest, PropertyFilesInTheFormEachReaderExpects) {
    writeWholeFile(folder / "properties.toml", R"(
[[file]]
name = "game.cfg"
form = "colon"
entries = { "MIDlet-Version" = "1.2", "Url" = "http://x/y" }
[[file]]
name = "links.txt"
form = "equals"
entries = { "MenuItem-en" = "Caf\u00e9 \\u0041" }
)");
    BundleFiles files = readPropertyFiles(folder / "properties.toml");
    auto text = [&](const char* name) { return std::string(files[name].begin(), files[name].end()); };
    EXPECT_EQ(text("game.cfg"), "MIDlet-Version: 1.2\nUrl: http://x/y\n");
    EXPECT_EQ(text("links.txt"), "MenuItem-en=Caf\\u00e9 \\u005cu0041\n");
    // The two forms have different limits. Colon files take no colon in a key and only ASCII,
    // while equals files escape other letters but refuse a key that starts with an exclamation
    // mark. A value with a line break is refused because it would begin a new entry.
    const BrokenForm broken[] = {
        {"[[file]]\nname = \"a.cfg\"\nform = \"colon\"\nentries = { \"A:B\" = \"1\" }",
         "file a.cfg.A:B: a key of this file holds no colon"},
        {"[[file]]\nname = \"a.cfg\"\nform = \"colon\"\nentries = { \"A\" = \"caf\u00e9\" }",
         "file a.cfg.A: this file is read as bytes, so it holds ASCII only"},
        {"[[file]]\nname = \"a.txt\"\nform = \"equals\"\nentries = { \"A\" = \"1\\n2\" }",
         "file a.txt.A: a property is one line"},
        {"[[file]]\nname = \"a.txt\"\nform = \"equals\"\nentries = { \"!A\" = \"1\" }",
         "file a.txt.!A: a key holds no equals sign and neither starts with ! nor with a blank"},
        {"[[file]]\nname = \"../a.txt\"\nform = \"equals\"\nentries = {}",
         "file ../a.txt: a bundle file name holds no folder"},
    };
    expectStops(folder / "properties.toml", broken, [](const std::string& path) { readPropertyFiles(path); });
}

TEST_F(ContentTest, SoundTableRecordsAndTheirFiles) {
    // Four bytes are enough, as the content is copied into the bundle unchanged.
    writeWholeFile(folder / "click.wav", "RIFF");
    writeWholeFile(folder / "sounds.toml", R"(
[[sound]]
name = "CLICK"
kind = "effect"
file = "click.wav"
[[sound]]
name = "CLICK_AGAIN"
kind = "effect"
shares = "CLICK"
)");
    BundleFiles files = readSounds(folder / "sounds.toml", names);
    // The count is that of the names, 25, and not the two sounds declared in the file.
    Bytes expected = {0, 0, 0, 25};
    expected.insert(expected.end(), 23, 0); // sounds 0 to 22 absent
    // Two records of seven bytes. The last byte tells where the file comes from: 0xFF for a sound
    // with its own, or the id of the sound it shares, 23 for CLICK_AGAIN.
    for (int b : {1, 0, 0, 2, 0, 0, 0xFF, 1, 0, 0, 2, 0, 0, 23})
        expected.push_back(static_cast<std::uint8_t>(b));
    EXPECT_EQ(files["audio"], expected);
    // The bundle name is made from the id and the ending of the source file. The sharing sound
    // adds no file.
    EXPECT_EQ(files["au23.wav"], (Bytes{'R', 'I', 'F', 'F'}));
    EXPECT_EQ(files.count("au24.wav"), 0u);
    // No click.flac exists in the folder, yet the stop is about the ending, so that is checked
    // before the file is opened.
    writeWholeFile(folder / "sounds.toml",
                   "[[sound]]\nname = \"CLICK\"\nkind = \"effect\"\nfile = \"click.flac\"\n");
    EXPECT_EQ(stopOf([&] { readSounds(folder / "sounds.toml", names); }),
              "sound CLICK.file: a .mid, .wav, .mp3 or .ogg file");
    // CLICK is a known name but is not declared in this file, so there is no file to share.
    writeWholeFile(folder / "sounds.toml",
                   "[[sound]]\nname = \"CLICK_AGAIN\"\nkind = \"effect\"\nshares = \"CLICK\"\n");
    EXPECT_EQ(stopOf([&] { readSounds(folder / "sounds.toml", names); }),
              "sound CLICK_AGAIN.shares: shares the file of a sound declared above it with its own file");
}

TEST_F(ContentTest, DatabaseTablesAreStoredColumnByColumn) {
    // The values are the entry, whether it is a game table, the resource group, the field widths
    // in bytes and the rows.
    std::vector<DatabaseTable> tables = {
        {"states", false, 0, {1, 0, 2}, {{-1, 0, -32768}, {5, 0, 258}}},
        {"flow", false, 3, {3}, {{-2}}},
        {"groups", true, 2, {1}, {{7}}},
    };
    BundleFiles files = writeDatabase(tables, "db.toml");
    // After three bytes come the counts, 2 framework tables and 1 game table. Each table then
    // gives its fields, their widths and its rows in two bytes: states is 3, 1, 0, 2, 0, 2. The
    // groups 0, 3 and 2 close the file.
    EXPECT_EQ(files["dbmeta"], (Bytes{0, 0, 0, 2, 1, 3, 1, 0, 2, 0, 2, 1, 3, 0, 1, 1, 1, 0, 1, 0, 3, 2}));
    // The data of states has a length of 6: first column 0xFF and 5, nothing for the field of
    // width 0, then 0x80 0x00 and 1, 2 (258 = 1 * 256 + 2). In flow, -2 fills three bytes as 0xFF
    // 0xFF 0xFE.
    EXPECT_EQ(files["db"], (Bytes{0, 0, 0, 0, 0, 6, 0xFF, 5, 0x80, 0x00, 1, 2, 0, 3, 0xFF, 0xFF, 0xFE}));
    EXPECT_EQ(files["dbgame"], (Bytes{0, 0, 0, 0, 0, 1, 7}));
    // A field of width 0 writes no bytes, so a value other than 0 would be lost without a word.
    const std::pair<DatabaseTable, const char*> broken[] = {
        {{"t", false, 0, {1}, {{256}}}, "t, row 0: the value 256 does not fit a field of 1 bytes"},
        {{"t", false, 0, {2}, {{1, 2}}}, "t, row 0: a row has one value per field"},
        {{"t", false, 0, {0}, {{1}}}, "t, row 0: a field of width 0 holds only 0"},
        {{"t", false, 128, {1}, {}}, "t: resource groups are 0 to 127"},
    };
    for (const auto& [table, stop] : broken)
        EXPECT_EQ(stopOf([&] { writeDatabase({table}, "db.toml"); }), stop);
    // The metadata holds just two counts, so a table's place in the list is what tells a framework
    // table from a game table.
    EXPECT_EQ(stopOf([&] {
                  writeDatabase({tables[2], tables[0]}, "db.toml");
              }),
              "states: framework tables come before the game tables");
}

} // namespace
