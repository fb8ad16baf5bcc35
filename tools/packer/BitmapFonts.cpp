/*
 * Turns a font manifest into the game's bitmap fonts: glyph pictures with outline and gradient for
 * the sprite sheets, and a byte table of glyph indices, widths and metrics. readFontManifest
 * checks the whole manifest first, then renders each font through renderFont, hands its sprites
 * and frames to SpriteSheets and writes its widths and record. The order of the character list
 * ties everything together: the position of a character is its index in the glyph table, in the
 * frames of every font and in the returned widths. Bad input ends the build with a PackError that
 * names the file and entry.
 */
#include "BitmapFonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Owned.h"
#include "PackError.h"
#include "TomlFields.h"

namespace packer {

namespace {

constexpr int FONT_TYPE_BITMAP = 0;
// Fills the gaps inside a page written by writeBytePages. It shares the byte with real values, so
// a real 255 could not be told from a missing character.
constexpr int NO_VALUE = 255;
constexpr int PAGE_SLOTS = 64;
constexpr int HEADER_BYTES = 3;
constexpr int FIXED_POINT = 64; // FreeType's 26.6 units
constexpr char16_t SPACE = u' ';
// Sizes and spacings are read as signed bytes before their own limits apply.
constexpr int METRIC_LOW = -128, METRIC_HIGH = MAX_METRIC;

// Rounds up for lengths that are not negative, so no partly covered row is cut off: 64 units give
// 1 pixel, 65 give 2.
int pixels(long units) {
    return static_cast<int>((units + FIXED_POINT - 1) / FIXED_POINT);
}

// Blends each channel on its own, t = 0 giving a and t = 1 giving b; 0x00 and 0xFF at 0.5 give
// 128. The top byte of the result is 0, as alpha is left to over.
std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t) {
    auto ch = [&](int shift) {
        double x = ((a >> shift) & 0xFF) * (1 - t) + ((b >> shift) & 0xFF) * t;
        return static_cast<std::uint32_t>(std::lround(x)) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

// Paints colour with coverage over a straight-alpha pixel.
std::uint32_t over(std::uint32_t under, std::uint32_t rgb, int coverage) {
    double sa = coverage / 255.0, da = alphaOf(under) / 255.0;
    double outA = sa + da * (1 - sa);
    // Two fully transparent layers would divide by zero below, so they yield transparent black.
    if (outA <= 0) return 0;
    auto ch = [&](int shift) {
        double c = (((rgb >> shift) & 0xFF) * sa + ((under >> shift) & 0xFF) * da * (1 - sa)) / outA;
        return static_cast<std::uint32_t>(std::lround(c)) << shift;
    };
    return (static_cast<std::uint32_t>(std::lround(outA * 255)) << 24) | ch(16) | ch(8) | ch(0);
}

using Glyph = Owned<FT_GlyphRec_, FT_Done_Glyph>;

// The installed file of a family and style; a family that is not installed
// stops the build rather than falling back to another face.
std::string fontFile(const FontStyle& style, const std::string& file) {
    // This configuration belongs to the call, as do both patterns, and each is destroyed before
    // the function can throw.
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(style.family.c_str()));
    FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.faceStyle.c_str()));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    std::string path, family, faceStyle;
    if (match) {
        FcChar8* value = nullptr;
        // The returned pointers lead into the match pattern, so the text is copied into strings
        // before that pattern is destroyed.
        if (FcPatternGetString(match, FC_FILE, 0, &value) == FcResultMatch)
            path = reinterpret_cast<char*>(value);
        if (FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch)
            family = reinterpret_cast<char*>(value);
        if (FcPatternGetString(match, FC_STYLE, 0, &value) == FcResultMatch)
            faceStyle = reinterpret_cast<char*>(value);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    // Fontconfig answers with the closest face it has, so a match alone proves nothing. Comparing
    // the family and style it reports with the requested ones, letter for letter, is what detects
    // a substitute.
    if (path.empty() || family != style.family || faceStyle != style.faceStyle)
        throw PackError(file, style.entry,
                        "the face " + style.family + " " + style.faceStyle + " is not installed");
    return path;
}

// An 8-bit coverage bitmap and where its corner lies from the pen on the baseline.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> values;
    // Takes coordinates relative to the pen, y growing downwards, and gives 0 outside the bitmap.
    // That lets renderFont sample outline and fill over one common rectangle although their sizes
    // differ.
    int at(int x, int y) const {
        x -= left;
        y -= top;
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return values[static_cast<std::size_t>(y) * width + x];
    }
};

Coverage coverageOf(Glyph glyph) {
    FT_Glyph g = glyph.release();
    // The last argument makes FreeType destroy the glyph passed in and put a new bitmap glyph into
    // g. Ownership is therefore released before the call and taken up again after it; keeping the
    // old owner would free the outline twice.
    FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1);
    Glyph owned(g);
    auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(g);
    // FreeType measures top upwards from the baseline, pictures count downwards, hence the sign: a
    // top of 10 becomes -10.
    Coverage c{bitmap->left,
               -bitmap->top,
               static_cast<int>(bitmap->bitmap.width),
               static_cast<int>(bitmap->bitmap.rows),
               {}};
    c.values.resize(static_cast<std::size_t>(c.width) * c.height);
    // Rows of the FreeType buffer lie pitch bytes apart, which may be more than the width, so they
    // are copied one by one into a tightly packed array.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.values[static_cast<std::size_t>(y) * c.width + x] =
                bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
    return c;
}

struct RenderedFont {
    int baselineOffset = 0, glyphHeight = 0, spaceWidth = 0;
    std::vector<int> widths;
};

// Appends one sprite and one frame per character, in the order of characters, and returns the
// metrics that go with them. Group and frames are expected empty, since a frame refers to its
// sprite by position in the group.
RenderedFont renderFont(const FontStyle& style, const std::u16string& characters, const std::string& file,
                        SheetGroup& group, std::vector<FrameDef>& frames) {
    FT_Library rawLibrary;
    FT_Init_FreeType(&rawLibrary);
    // The library is declared before the face and the stroker so that it is destroyed after them;
    // both need it while they are being released.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library(rawLibrary);
    FT_Face rawFace;
    std::string path = fontFile(style, file);
    if (FT_New_Face(library.get(), path.c_str(), 0, &rawFace))
        throw PackError(file, style.entry, "the face " + style.family + " cannot be opened");
    Owned<FT_FaceRec_, FT_Done_Face> face(rawFace);
    FT_Set_Pixel_Sizes(face.get(), 0, static_cast<FT_UInt>(style.pixelSize));
    FT_Stroker rawStroker;
    FT_Stroker_New(library.get(), &rawStroker);
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker(rawStroker);
    // The radius is in the same 1/64 pixel units as the outlines: a width of 1.5 becomes 96.
    FT_Stroker_Set(stroker.get(), static_cast<FT_Fixed>(style.outlineWidth * FIXED_POINT),
                   FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

    // The outline reaches beyond the glyph on all sides, so the cell grows by its width rounded
    // up. With ascent 15, descent 4 and outline 1.5, pad is 2, the baseline lies 17 below the top
    // of the cell and the cell is 15 + 4 + 2 * 2 = 23 high.
    int pad = static_cast<int>(std::ceil(style.outlineWidth));
    // FreeType gives the descender as a negative number when it lies below the baseline, so it is
    // negated into a height.
    int ascent = pixels(face->size->metrics.ascender), descent = pixels(-face->size->metrics.descender);
    RenderedFont font;
    font.baselineOffset = ascent + pad;
    font.glyphHeight = ascent + descent + 2 * pad;

    // Besides returning the rounded advance, this leaves the glyph loaded in the slot of the face,
    // where FT_Get_Glyph picks it up in the loop below. Index 0 is the face's missing glyph, which
    // would otherwise be drawn as a box or blank. Embedded bitmaps are refused because the stroker
    // needs outlines.
    auto advanceOf = [&](char16_t c, const std::string& entry) {
        FT_UInt index = FT_Get_Char_Index(face.get(), c);
        if (index == 0) {
            char code[8];
            std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(c));
            throw PackError(file, entry,
                            style.family + " " + style.faceStyle + " has no glyph for U+" + code);
        }
        if (FT_Load_Glyph(face.get(), index, FT_LOAD_NO_BITMAP))
            throw PackError(file, entry, "a glyph cannot be loaded");
        return static_cast<int>(std::lround(face->glyph->advance.x / double(FIXED_POINT)));
    };
    // The space has a width only: it gets no sprite, no frame and no outline padding.
    font.spaceWidth = advanceOf(SPACE, style.entry);
    for (char16_t c : characters) {
        int advance = advanceOf(c, style.entry);
        FT_Glyph raw;
        FT_Get_Glyph(face->glyph, &raw);
        Glyph fillGlyph(raw);
        FT_Glyph rawCopy;
        // Stroking replaces the glyph it is given, so it works on a copy and the original stays
        // whole for the fill.
        FT_Glyph_Copy(raw, &rawCopy);
        // The arguments 0 and 1 ask for the outer border only and for the copy to be destroyed
        // once its replacement exists. rawCopy then points to the stroked glyph, which coverageOf
        // takes over.
        FT_Glyph_StrokeBorder(&rawCopy, stroker.get(), 0, 1);
        Coverage outline = coverageOf(Glyph(rawCopy));
        Coverage fill = coverageOf(std::move(fillGlyph));

        int left = std::min(outline.left, fill.left), top = std::min(outline.top, fill.top);
        int right = std::max(outline.left + outline.width, fill.left + fill.width);
        int bottom = std::max(outline.top + outline.height, fill.top + fill.height);
        // A character without ink has an empty rectangle; it still gets a picture of one
        // transparent pixel, so that sprites and frames keep step with the character list.
        Picture picture(std::max(1, right - left), std::max(1, bottom - top));
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                // Back from picture to pen coordinates, which both coverages and the shading use.
                // With a baseline offset of 17 and a height of 23, the row at the baseline has py
                // = 0 and t = 17 / 23, about 0.74.
                int px = left + x, py = top + y;
                // The fill shades from top to bottom of the cell, the same in every glyph.
                double t = std::clamp((py + font.baselineOffset) / double(font.glyphHeight), 0.0, 1.0);
                // The outline goes down first and the fill over it, so the part of the outline
                // shape beneath the letter is covered and only its rim shows.
                std::uint32_t pixel = over(0, style.outline, outline.at(px, py));
                pixel = over(pixel, mix(style.fillTop, style.fillBottom, t), fill.at(px, py));
                picture.at(x, y) = pixel;
            }
        group.sprites.push_back({file, style.entry, {std::move(picture)}});
        // The offsets are moved from the pen to the top left corner of the cell: with pad 2 and
        // baseline offset 17, a glyph at left -2 and top -17 lands at 0, 0. The group number is
        // not known yet; readFontManifest sets it once the sheets have taken the group.
        frames.push_back({0, static_cast<int>(group.sprites.size()) - 1, 0, left + pad,
                          top + font.baselineOffset, TRANS_NONE});
        // The outline widens each glyph; neighbours may share half of it.
        font.widths.push_back(advance + pad);
    }
    return font;
}

void checkMetric(int value, int low, int high, const std::string& what, const std::string& file,
                 const std::string& entry) {
    if (value < low || value > high)
        throw PackError(file, entry,
                        what + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                            std::to_string(high));
}

} // namespace

bool BitmapFonts::covers(char16_t c) const {
    // The space is tested by itself because readFontManifest strips it from characters.
    return c == SPACE || characters.find(c) != std::u16string::npos;
}

std::uint32_t parseColour(const std::string& text, const std::string& file, const std::string& entry) {
    // Length, hash and digits are all checked first, so stoul below cannot fail or overflow.
    // "#ff8000" gives 0xFF8000, with no alpha.
    if (text.size() != 7 || text[0] != '#' ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw PackError(file, entry, "colours are written #rrggbb");
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

// Writes a sparse table from character to byte: the number of pages, then for each page of 64
// characters a count, the first slot and the values up to the last slot used. 'A' (65) = 0 and 'D'
// (68) = 1 give 2 pages: page 0 is a single 0, page 1 is 4, 1, 0, 255, 255, 1. An empty list
// writes just the page count 0. Of two values for one character the later wins.
void writeBytePages(ByteWriter& out, const std::vector<std::pair<char16_t, int>>& values) {
    std::map<int, std::map<int, int>> pages;
    for (const auto& [c, v] : values) pages[c / PAGE_SLOTS][c % PAGE_SLOTS] = v;
    int pageCount = pages.empty() ? 0 : pages.rbegin()->first + 1;
    out.s16(pageCount);
    for (int p = 0; p < pageCount; ++p) {
        auto page = pages.find(p);
        if (page == pages.end()) {
            out.u8(0);
            continue;
        }
        int first = page->second.begin()->first, last = page->second.rbegin()->first;
        out.u8(last - first + 1);
        out.u8(first);
        for (int slot = first; slot <= last; ++slot) {
            auto v = page->second.find(slot);
            out.u8(v == page->second.end() ? NO_VALUE : v->second);
        }
    }
}

BitmapFonts readFontManifest(const std::string& path, const Names& names, SpriteSheets& sheets) {
    toml::table doc = loadToml(path);
    for (const auto& [key, value] : doc)
        if (key.str() != "characters" && key.str() != "font")
            throw PackError(path, std::string(key.str()), "unknown key");
    BitmapFonts fonts;
    std::string characters = textOf(doc, "characters", path, "fonts");
    if (!decodeUtf8(characters, fonts.characters)) throw PackError(path, "characters", "not UTF-8");
    // The space may stand in the manifest's list but takes no frame, so it is removed before
    // duplicates and glyphs are counted.
    fonts.characters.erase(std::remove(fonts.characters.begin(), fonts.characters.end(), SPACE),
                           fonts.characters.end());
    for (std::size_t i = 0; i < fonts.characters.size(); ++i)
        if (fonts.characters.find(fonts.characters[i]) != i)
            throw PackError(path, "characters", "a character is listed twice");
    if (fonts.characters.size() > MAX_GLYPH_FRAMES)
        throw PackError(path, "characters",
                        std::to_string(fonts.characters.size()) + " glyphs, more than the " +
                            std::to_string(MAX_GLYPH_FRAMES) + " frames a font may have");

    const toml::array* list = doc["font"].as_array();
    std::vector<FontStyle> styles;
    // Without a font array the loop does not run, and the check on the number of fonts below
    // reports it.
    for (std::size_t i = 0; list && i < list->size(); ++i) {
        const toml::table* t = list->get(i)->as_table();
        if (!t) throw PackError(path, "font", "a font is a table");
        FontStyle s;
        s.entry = "font " + textOf(*t, "name", path, "font");
        for (const auto& [key, value] : *t) {
            static const std::set<std::string> KEYS = {
                "name",    "outfit",        "family",         "style",      "size",         "fill",
                "outline", "outline_width", "letter_spacing", "margin_top", "margin_bottom"};
            if (!KEYS.count(std::string(key.str())))
                throw PackError(path, s.entry, "unknown key " + std::string(key.str()));
        }
        s.id = names.id("fonts", textOf(*t, "name", path, s.entry), path, s.entry);
        s.outfit = names.id("outfits", textOf(*t, "outfit", path, s.entry), path, s.entry + ".outfit");
        s.family = textOf(*t, "family", path, s.entry);
        s.faceStyle = textOf(*t, "style", path, s.entry);
        s.pixelSize = integerOr(*t, "size", METRIC_LOW, METRIC_HIGH, 0, path, s.entry);
        checkMetric(s.pixelSize, 6, MAX_METRIC, "size", path, s.entry);
        const toml::array* fill = (*t)["fill"].as_array();
        if (!fill || fill->size() != 2 || !fill->get(0)->value<std::string>() ||
            !fill->get(1)->value<std::string>())
            throw PackError(path, s.entry + ".fill",
                            "needs the colours at the top and bottom, [\"#rrggbb\", \"#rrggbb\"]");
        s.fillTop = parseColour(*fill->get(0)->value<std::string>(), path, s.entry + ".fill");
        s.fillBottom = parseColour(*fill->get(1)->value<std::string>(), path, s.entry + ".fill");
        s.outline = parseColour(textOf(*t, "outline", path, s.entry), path, s.entry + ".outline");
        s.outlineWidth = (*t)["outline_width"].value_or(0.0);
        // The upper limit also bounds pad, which adds up to 8 pixels to each side of the cell.
        if (s.outlineWidth < 0 || s.outlineWidth > 8)
            throw PackError(path, s.entry + ".outline_width", "needs 0 to 8");
        s.letterSpacing = integerOr(*t, "letter_spacing", METRIC_LOW, METRIC_HIGH, 0, path, s.entry);
        s.marginTop = integerOr(*t, "margin_top", METRIC_LOW, METRIC_HIGH, 0, path, s.entry);
        s.marginBottom = integerOr(*t, "margin_bottom", METRIC_LOW, METRIC_HIGH, 0, path, s.entry);
        if (s.id >= BITMAP_FONT_COUNT) throw PackError(path, s.entry, "bitmap fonts are numbered 0 to 5");
        for (const FontStyle& earlier : styles)
            if (earlier.id == s.id) throw PackError(path, s.entry, "the font is declared twice");
        styles.push_back(s);
    }
    if (styles.size() != BITMAP_FONT_COUNT)
        throw PackError(path, "font",
                        "the game has exactly six bitmap fonts, not " + std::to_string(styles.size()));
    // The width pages, the records and the returned width lists all follow this order, so they run
    // by font id however the manifest arranges its entries.
    std::sort(styles.begin(), styles.end(),
              [](const FontStyle& a, const FontStyle& b) { return a.id < b.id; });

    ByteWriter fnt;
    fnt.zeros(HEADER_BYTES);
    fnt.u8(1); // one glyph table: every font has the same characters, frame for frame
    std::vector<std::pair<char16_t, int>> glyphs;
    // The value is the frame number. One table can serve every font because renderFont adds frames
    // in this same order each time.
    for (std::size_t i = 0; i < fonts.characters.size(); ++i)
        glyphs.push_back({fonts.characters[i], static_cast<int>(i)});
    writeBytePages(fnt, glyphs);
    writeBytePages(fnt, {}); // no accents
    fnt.s8(BITMAP_FONT_COUNT);
    // Gathered apart from fnt because the width pages of all fonts come first in the table and the
    // records only after them, while the loop produces both for one font at a time.
    ByteWriter records;
    for (const FontStyle& s : styles) {
        SheetGroup group{path, {""}, {}};
        std::vector<FrameDef> frames;
        RenderedFont f = renderFont(s, fonts.characters, path, group, frames);
        // These sizes come from the face rather than the manifest, so they can be checked only
        // after rendering, yet before they are narrowed to bytes below.
        checkMetric(f.glyphHeight, 1, MAX_METRIC, "the glyph height", path, s.entry);
        checkMetric(f.baselineOffset, 0, MAX_METRIC, "the baseline offset", path, s.entry);
        checkMetric(f.spaceWidth, 1, MAX_SPACE_WIDTH, "the space width", path, s.entry);
        std::vector<std::pair<char16_t, int>> widths{{SPACE, f.spaceWidth}};
        // The default width is that of the letter n, or of the space when the character list has
        // no n.
        int defaultWidth = f.spaceWidth;
        for (std::size_t i = 0; i < fonts.characters.size(); ++i) {
            checkMetric(f.widths[i], 0, MAX_METRIC, "the width of a character", path, s.entry);
            widths.push_back({fonts.characters[i], f.widths[i]});
            if (fonts.characters[i] == u'n') defaultWidth = f.widths[i];
        }
        std::sort(widths.begin(), widths.end());
        writeBytePages(fnt, widths);
        fonts.widths.push_back(f.widths);
        fonts.spaceWidths.push_back(f.spaceWidth);

        // addGroup takes the group over and returns its number, which has to be written into the
        // frames before they are moved into the outfit.
        int group_ = sheets.addGroup(std::move(group));
        for (FrameDef& frame : frames) frame.group = group_;
        OutfitDef outfit{path, s.entry, defaultWidth, f.glyphHeight, 20, 0, 0, std::move(frames)};
        sheets.setOutfit(s.outfit, std::move(outfit));

        // One record per font, with the same fields in the same order. The metrics go out as
        // signed bytes, which is why they were held to their limits above.
        records.u8(FONT_TYPE_BITMAP);
        records.s8(s.letterSpacing);
        records.s8(s.marginTop);
        records.s8(s.marginBottom);
        records.s8(f.baselineOffset);
        records.s8(f.glyphHeight);
        records.s16(s.outfit);
        records.s16(-1);
        records.s8(defaultWidth);
        records.s16(0);
        records.boolean(true);
        records.s8(0);
        records.s8(s.id);
        records.s8(-1);
        records.s8(-1);
    }
    fnt.s8(0); // no accent offsets
    fnt.u8(BITMAP_FONT_COUNT);
    // The records follow their count, and the buffer is taken only now that nothing more will be
    // written to it.
    fnt.append(records.bytes());
    fonts.fnt = fnt.take();
    return fonts;
}

} // namespace packer
