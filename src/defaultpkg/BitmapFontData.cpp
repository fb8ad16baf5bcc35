#include "defaultpkg/BitmapFontData.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/CirrowGraphics.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg {

using com::tallowmere::memory::Array;
using quarn::Resources;

namespace {

constexpr char16_t SPACE = u' ';
constexpr char16_t HYPHEN = u'-';
constexpr char16_t VISIBLE_HYPHEN = 0xF006;
constexpr char16_t NO_BREAK_SPACE = 0xF009;
constexpr int NO_TABLE = -1;
constexpr int BYTE_NO_VALUE = 255;

template <class Pages>
Pages tableAt(const com::tallowmere::memory::ArrayReference<Pages>& tables, int index) {
    return index == NO_TABLE ? Pages() : tables[index];
}

template <class Pages>
int pageValue(const Pages& table, char16_t ch) {
    if (!table) return BitmapFontData::NO_VALUE;
    int page = ch >> 6;
    if (page >= table.length() || !table[page]) return BitmapFontData::NO_VALUE;
    return table[page][ch & 63];
}

// A page entry is its slot count alone when empty, else the first slot and
// the values of the slots from there; the other slots hold no value.
template <class Value>
int readPages(com::tallowmere::memory::ArrayReference<com::tallowmere::memory::ArrayReference<Value>>& table,
              int offset, Value noValue) {
    com::tallowmere::memory::ArrayReference<char> b = Resources::resourceBuffer;
    int pageCount = Resources::readShort(b, offset);
    offset += 2;
    if (pageCount <= 0) return offset;
    table = new Array<com::tallowmere::memory::ArrayReference<Value>>(pageCount);
    for (int page = 0; page < pageCount; ++page) {
        int length = Resources::readUnsignedByte(b, offset++);
        if (length == 0) continue;
        int first = Resources::readUnsignedByte(b, offset++);
        com::tallowmere::memory::ArrayReference<Value> slots = new Array<Value>(BitmapFontData::PAGE_SLOTS);
        for (int slot = 0; slot < BitmapFontData::PAGE_SLOTS; ++slot) slots[slot] = noValue;
        for (int k = 0; k < length; ++k) {
            if constexpr (sizeof(Value) == 1) {
                slots[first + k] = Value(b[offset]);
                offset += 1;
            } else {
                slots[first + k] = Value(Resources::readShort(b, offset));
                offset += 2;
            }
        }
        table[page] = slots;
    }
    return offset;
}

} // namespace

BitmapFontData::BitmapFontData(int id, int letterSpacing, int marginTop, int marginBottom, int baselineOffset,
                               int glyphHeight, int glyphOutfitId, int accentOutfitId, int defaultWidth,
                               int defaultAccentOffset, bool drawGlyphFirst, int glyphTableIndex,
                               int widthTableIndex, int accentTableIndex, int accentOffsetTableIndex)
    : FontData(id), letterSpacing(letterSpacing), marginTop(marginTop), marginBottom(marginBottom),
      baselineOffset(baselineOffset), glyphHeight(glyphHeight),
      glyphOutfit(quarn::Images::getOutfit(glyphOutfitId)),
      accentOutfit(accentOutfitId < 0 ? nullptr : quarn::Images::getOutfit(accentOutfitId)),
      defaultWidth(defaultWidth), defaultAccentOffset(defaultAccentOffset), drawGlyphFirst(drawGlyphFirst),
      glyphTable(_charGlyphs[glyphTableIndex]), widthTable(_charWidths[widthTableIndex]),
      accentTable(tableAt(_charAccents, accentTableIndex)),
      accentOffsetTable(tableAt(_charAccentOffsets, accentOffsetTableIndex)) {}

FontData::Reference<FontData> BitmapFontData::_createBitmapFont(
    int id, int letterSpacing, int marginTop, int marginBottom, int baselineOffset, int glyphHeight,
    int glyphOutfitId, int accentOutfitId, int defaultWidth, int defaultAccentOffset, bool drawGlyphFirst,
    int glyphTableIndex, int widthTableIndex, int accentTableIndex, int accentOffsetTableIndex) {
    return new BitmapFontData(id, letterSpacing, marginTop, marginBottom, baselineOffset, glyphHeight,
                              glyphOutfitId, accentOutfitId, defaultWidth, defaultAccentOffset,
                              drawGlyphFirst, glyphTableIndex, widthTableIndex, accentTableIndex,
                              accentOffsetTableIndex);
}

int BitmapFontData::_readCharacterData(ArrayReference<BytePages> tables, int index, int offset) {
    return readPages<char>(tables[index], offset, char(BYTE_NO_VALUE));
}

int BitmapFontData::_readCharacterData(ArrayReference<ShortPages> tables, int index, int offset) {
    return readPages<int16_t>(tables[index], offset, int16_t(NO_VALUE));
}

int BitmapFontData::_loadBitmapFontData(int offset) {
    ArrayReference<char> b = Resources::resourceBuffer;
    int pairs = Resources::readUnsignedByte(b, offset++);
    _charGlyphs = new Array<BytePages>(pairs);
    _charAccents = new Array<BytePages>(pairs);
    for (int i = 0; i < pairs; ++i) {
        offset = _readCharacterData(_charGlyphs, i, offset);
        offset = _readCharacterData(_charAccents, i, offset);
    }
    int widths = Resources::readByte(b, offset++);
    _charWidths = new Array<BytePages>(widths > 0 ? widths : 0);
    for (int i = 0; i < widths; ++i) offset = _readCharacterData(_charWidths, i, offset);
    int accentOffsets = Resources::readByte(b, offset++);
    _charAccentOffsets = new Array<ShortPages>(accentOffsets > 0 ? accentOffsets : 0);
    for (int i = 0; i < accentOffsets; ++i) offset = _readCharacterData(_charAccentOffsets, i, offset);
    return offset;
}

int BitmapFontData::valueOf(const BytePages& table, char16_t ch) {
    return pageValue(table, ch);
}

int BitmapFontData::valueOf(const ShortPages& table, char16_t ch) {
    return pageValue(table, ch);
}

bool BitmapFontData::_isAvailableForFontTester() {
    return glyphOutfit->isCurrentlyLoaded();
}

int BitmapFontData::charWidth(char16_t ch) {
    if (!widthTable) return defaultWidth;
    int width = valueOf(widthTable, ch);
    return width == NO_VALUE ? defaultWidth : width;
}

// A space is measured from the last glyph's right edge, so no letter
// spacing stands on either side of it.
void BitmapFontData::_processChar(Reference<CirrowGraphics> g, char16_t ch,
                                  Reference<CharacterIterator> cursor, bool draw, bool advance, int) {
    if (ch == SPACE || ch == NO_BREAK_SPACE) {
        if (advance) {
            cursor->rightEdge += charWidth(SPACE);
            cursor->penX = cursor->rightEdge;
        }
        return;
    }
    if (ch == VISIBLE_HYPHEN) ch = HYPHEN;
    if (draw) {
        int x = cursor->penX;
        int y = cursor->baselineY - baselineOffset;
        int glyph = valueOf(glyphTable, ch);
        if (drawGlyphFirst) drawGlyph(*g, glyph, x, y);
        drawAccent(*g, ch, x, y);
        if (!drawGlyphFirst) drawGlyph(*g, glyph, x, y);
    }
    if (advance) {
        int width = charWidth(ch);
        cursor->rightEdge = cursor->penX + width;
        cursor->penX = cursor->penX + width + letterSpacing;
    }
}

// A character without a glyph shows as a red box that pulses with time, so
// that a gap in the font is seen rather than skipped.
void BitmapFontData::drawGlyph(CirrowGraphics& g, int glyph, int x, int y) {
    if (glyph < 0) {
        int red = MISSING_GLYPH_RED + quarn::Application::_clock->getTime() % MISSING_GLYPH_PULSE;
        g.setColor(red << 16);
        g.fillRect(x, y, defaultWidth, glyphHeight);
        return;
    }
    glyphOutfit->_draw(&g, x, y, glyph);
}

void BitmapFontData::drawAccent(CirrowGraphics& g, char16_t ch, int x, int y) {
    if (!accentOutfit || !accentTable) return;
    int accent = valueOf(accentTable, ch);
    if (accent == NO_VALUE) return;
    int offset = accentOffsetTable ? valueOf(accentOffsetTable, ch) : NO_VALUE;
    if (offset == NO_VALUE) offset = defaultAccentOffset;
    accentOutfit->_draw(&g, x + (int16_t(offset) >> 8), y + int8_t(offset & 0xFF), accent);
}

FontData::Reference<java::lang::String> BitmapFontData::_getFontCheckerTestString() {
    Reference<java::lang::StringBuffer> text = new java::lang::StringBuffer(256);
    text->append(u"Bitmap font ");
    text->append(id);
    text->append(u": ");
    if (!_isAvailableForFontTester()) {
        text->append(u"not loaded");
        return text->toString();
    }
    auto appendCovered = [&](const BytePages& table) {
        for (int page = 0; page < table.length(); ++page) {
            if (!table[page]) continue;
            for (int slot = 0; slot < PAGE_SLOTS; ++slot)
                if (table[page][slot] != char(BYTE_NO_VALUE))
                    text->append(char16_t(page * PAGE_SLOTS + slot));
        }
    };
    if (glyphTable) appendCovered(glyphTable);
    if (accentOutfit && accentTable) appendCovered(accentTable);
    return text->toString();
}

} // namespace defaultpkg
