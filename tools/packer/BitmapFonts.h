#pragma once

#include <string>
#include <vector>

#include "Bytes.h"
#include "Names.h"
#include "SpriteSheets.h"

namespace packer {

constexpr int BITMAP_FONT_COUNT = 6;
constexpr int MAX_GLYPH_FRAMES = 128;
constexpr int MAX_METRIC = 127;
constexpr int MAX_SPACE_WIDTH = 63;

// The bitmap fonts as read from their manifest, rendered and placed on sheets.
struct BitmapFonts {
    std::u16string characters;            // with a glyph in every font, space excluded
    std::vector<std::vector<int>> widths; // per font, per character of `characters`
    std::vector<int> spaceWidths;
    Bytes fnt;

    bool covers(char16_t c) const;
};

// One font's settings: where its face comes from and how it is coloured.
struct FontStyle {
    std::string entry;
    int id = 0, outfit = 0;
    std::string family, faceStyle;
    int pixelSize = 0;
    std::uint32_t fillTop = 0, fillBottom = 0, outline = 0;
    double outlineWidth = 0;
    int letterSpacing = 0, marginTop = 0, marginBottom = 0;
};

BitmapFonts readFontManifest(const std::string& path, const Names& names, SpriteSheets& sheets);

// The page tables of the font file: 64 characters a page, only used runs stored.
void writeBytePages(ByteWriter& out, const std::vector<std::pair<char16_t, int>>& values);

std::uint32_t parseColour(const std::string& text, const std::string& file, const std::string& entry);

} // namespace packer
