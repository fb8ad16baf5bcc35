#pragma once

#include "defaultpkg/FontData.h"
#include "defaultpkg/Outfit.h"

#include <cstdint>

namespace defaultpkg {

// A font whose glyphs and accents are outfit frames. Per-character values
// live in tables of 64-character pages shared by every bitmap font.
class BitmapFontData : public FontData {
public:
    template <class T>
    using ArrayReference = com::tallowmere::memory::ArrayReference<T>;
    using BytePages = ArrayReference<ArrayReference<char>>;
    using ShortPages = ArrayReference<ArrayReference<int16_t>>;

    GLORP_TYPE_RULE(java::lang::TypeRule<BITMAP_FONT_DATA_CLASS_ID, FontData>)

    static constexpr int RECORD_BYTES = 18;
    static constexpr int PAGE_SLOTS = 64;
    static constexpr int NO_VALUE = -1; // 255 in a byte page
    static constexpr int NO_TABLE = -1;
    static constexpr int MISSING_GLYPH_RED = 192;
    static constexpr int MISSING_GLYPH_PULSE = 64;

    BitmapFontData(int id, int letterSpacing, int marginTop, int marginBottom, int baselineOffset,
                   int glyphHeight, int glyphOutfitId, int accentOutfitId, int defaultWidth,
                   int defaultAccentOffset, bool drawGlyphFirst, int glyphTableIndex, int widthTableIndex,
                   int accentTableIndex, int accentOffsetTableIndex);

    static Reference<FontData> _createBitmapFont(int id, int letterSpacing, int marginTop, int marginBottom,
                                                 int baselineOffset, int glyphHeight, int glyphOutfitId,
                                                 int accentOutfitId, int defaultWidth,
                                                 int defaultAccentOffset, bool drawGlyphFirst,
                                                 int glyphTableIndex, int widthTableIndex,
                                                 int accentTableIndex, int accentOffsetTableIndex);
    // The table part of the font resource; the offset after the last table.
    // The readers stop the game at a table that would run past `end`, the
    // length of the resource.
    static int _loadBitmapFontData(int offset, int end);
    static int _readCharacterData(ArrayReference<BytePages> tables, int index, int offset, int end);
    static int _readCharacterData(ArrayReference<ShortPages> tables, int index, int offset, int end);
    // Whether a font record's table indexes and outfit ids name what is
    // there: glyph and width tables always, the other two unless NO_TABLE,
    // and the accent outfit unless negative.
    static bool _namesHeldData(int glyphOutfitId, int accentOutfitId, int glyphTableIndex,
                               int widthTableIndex, int accentTableIndex, int accentOffsetTableIndex);
    // The value of a character in a page table, NO_VALUE when it has none.
    static int valueOf(const BytePages& table, char16_t ch);
    static int valueOf(const ShortPages& table, char16_t ch);

    bool _isAvailableForFontTester() override;
    int getMarginTop() override { return marginTop; }
    int getBaselineOffset() override { return baselineOffset; }
    int getHeight() override { return marginTop + glyphHeight + marginBottom; }
    void _processChar(Reference<CirrowGraphics> g, char16_t ch, Reference<CharacterIterator> cursor,
                      bool draw, bool advance, int layer) override;
    int getLayerCount() override { return 1; }
    int charWidth(char16_t ch) override;
    Reference<java::lang::String> _getFontCheckerTestString() override;

    static inline ArrayReference<BytePages> _charGlyphs;
    static inline ArrayReference<BytePages> _charAccents;
    static inline ArrayReference<BytePages> _charWidths;
    static inline ArrayReference<ShortPages> _charAccentOffsets;
    static inline bool __initialized = false;
    static void __clinit() {
        if (__initialized) return;
        __initialized = true;
        release();
    }
    static void __clfinalize() {
        release();
        __initialized = false;
    }

    int letterSpacing = 0;
    int marginTop = 0;
    int marginBottom = 0;
    int baselineOffset = 0;
    int glyphHeight = 0;
    Reference<Outfit> glyphOutfit;
    Reference<Outfit> accentOutfit;
    int defaultWidth = 0;
    int defaultAccentOffset = 0;
    bool drawGlyphFirst = false;
    BytePages glyphTable;
    BytePages widthTable;
    BytePages accentTable;
    ShortPages accentOffsetTable;

private:
    static void release() {
        _charGlyphs = nullptr;
        _charAccents = nullptr;
        _charWidths = nullptr;
        _charAccentOffsets = nullptr;
    }
    void drawGlyph(CirrowGraphics& g, int glyph, int x, int y);
    void drawAccent(CirrowGraphics& g, char16_t ch, int x, int y);
};

// A font kind the resource may name; it has no instances.
class CustomFontData {
public:
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
