/*
 * Reads the paged character tables of the font resource and uses them to draw, measure and list
 * characters. _loadBitmapFontData() has to fill the four static tables first, because a font picks
 * its own tables out of them by index when it is made. _processChar() then looks up glyph, accent
 * and width by character code and moves the cursor on. A character without an entry gets the
 * default width, no accent and a box in place of its glyph.
 */
#include "defaultpkg/BitmapFontData.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/CirrowGraphics.h"
#include "java/lang/StringBuffer.h"

namespace defaultpkg {

using com::tallowmere::memory::Array;
using quarn::Resources;
using quarn::StringDrawing;

namespace {

constexpr char16_t SPACE = u' ';
constexpr char16_t HYPHEN = u'-';
constexpr int BYTE_NO_VALUE = 255;
constexpr int PAGE_COUNT_BYTES = 2;
constexpr int TABLE_COUNT_BYTES = 1;
constexpr int PAGE_LENGTH_BYTES = 1;
constexpr int PAGE_FIRST_SLOT_BYTES = 1;
const char* const PAGE_OVERRUN = "filling a character page past its last slot";

// Called before each read with the number of bytes about to be taken, so the end of that read is
// compared with the resource length first.
void requireFontBytes(int offset, int count, int end) {
    quarn::requireResourceEnd(quarn::Text::_FONTS_RESOURCE_NAME_PREFIX, offset + count, end);
}

// NO_TABLE becomes a null table, for which pageValue() finds no value whatever the character.
template <class Pages>
Pages tableAt(const com::tallowmere::memory::ArrayReference<Pages>& tables, int index) {
    return index == BitmapFontData::NO_TABLE ? Pages() : tables[index];
}

template <class Pages>
bool holdsTable(const com::tallowmere::memory::ArrayReference<Pages>& tables, int index) {
    return index >= 0 && index < tables.length();
}

// The outfit array itself may be null, so it is tested before its length is asked.
bool holdsOutfit(int id) {
    const auto& outfits = quarn::Images::_outfits;
    return outfits && id >= 0 && id < outfits.length() && outfits[id];
}

template <class Pages>
int pageValue(const Pages& table, char16_t ch) {
    if (!table) return BitmapFontData::NO_VALUE;
    // The upper bits choose the page and the lowest six the slot. The letter A is 65, so it lies
    // in page 1, slot 1.
    int page = ch >> 6;
    if (page >= table.length() || !table[page]) return BitmapFontData::NO_VALUE;
    return table[page][ch & 63];
}

// A page entry is its slot count alone when empty, else the first slot and
// the values of the slots from there; the other slots hold no value. Every
// page takes at least its count byte, so a page count beyond the bytes left
// is refused before anything is made for it.
template <class Value>
int readPages(com::tallowmere::memory::ArrayReference<com::tallowmere::memory::ArrayReference<Value>>& table,
              int offset, int end, Value noValue) {
    com::tallowmere::memory::ArrayReference<char> b = Resources::resourceBuffer;
    requireFontBytes(offset, PAGE_COUNT_BYTES, end);
    int pageCount = Resources::readShort(b, offset);
    offset += PAGE_COUNT_BYTES;
    // No table is made for a count of zero, so the entry stays null and look-ups in it find no
    // value.
    if (pageCount <= 0) return offset;
    requireFontBytes(offset, pageCount * PAGE_LENGTH_BYTES, end);
    table = new Array<com::tallowmere::memory::ArrayReference<Value>>(pageCount);
    for (int page = 0; page < pageCount; ++page) {
        requireFontBytes(offset, PAGE_LENGTH_BYTES, end);
        int length = Resources::readUnsignedByte(b, offset);
        offset += PAGE_LENGTH_BYTES;
        // An empty page has no first-slot byte after its count, so reading goes on with the next
        // page at once.
        if (length == 0) continue;
        // One check covers the first-slot byte and the values together: 10 shorts need 1 + 10 * 2
        // = 21 bytes.
        requireFontBytes(offset, PAGE_FIRST_SLOT_BYTES + length * int(sizeof(Value)), end);
        int first = Resources::readUnsignedByte(b, offset);
        offset += PAGE_FIRST_SLOT_BYTES;
        // The byte check says nothing about the slots. A page starting at slot 60 may hold 4
        // values, since 60 + 4 = 64, but not 5.
        if (first + length > BitmapFontData::PAGE_SLOTS)
            quarn::endForBrokenResource(quarn::Text::_FONTS_RESOURCE_NAME_PREFIX, PAGE_OVERRUN);
        com::tallowmere::memory::ArrayReference<Value> slots = new Array<Value>(BitmapFontData::PAGE_SLOTS);
        // Zero is a real value, such as the first frame or a width of 0, so slots outside the
        // stored range need their own mark.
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

// The static tables must be loaded by now, and the glyph and width indexes must lie within them.
// Only the two accent tables may be NO_TABLE, and only the accent outfit may be negative.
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

// readPages() gets the array entry by reference and fills it in place. The returned offset is
// where the next table begins.
int BitmapFontData::_readCharacterData(ArrayReference<BytePages> tables, int index, int offset, int end) {
    return readPages<char>(tables[index], offset, end, char(BYTE_NO_VALUE));
}

int BitmapFontData::_readCharacterData(ArrayReference<ShortPages> tables, int index, int offset, int end) {
    return readPages<int16_t>(tables[index], offset, end, int16_t(NO_VALUE));
}

// The tables follow each other without an index, so they have to be read in this order: glyph and
// accent tables in turn for each pair, then the width tables, then the accent offset tables. Each
// group starts with its own count byte.
int BitmapFontData::_loadBitmapFontData(int offset, int end) {
    ArrayReference<char> b = Resources::resourceBuffer;
    requireFontBytes(offset, TABLE_COUNT_BYTES, end);
    int pairs = Resources::readUnsignedByte(b, offset);
    offset += TABLE_COUNT_BYTES;
    _charGlyphs = new Array<BytePages>(pairs);
    _charAccents = new Array<BytePages>(pairs);
    for (int i = 0; i < pairs; ++i) {
        offset = _readCharacterData(_charGlyphs, i, offset, end);
        offset = _readCharacterData(_charAccents, i, offset, end);
    }
    requireFontBytes(offset, TABLE_COUNT_BYTES, end);
    int widths = Resources::readByte(b, offset);
    offset += TABLE_COUNT_BYTES;
    // A negative count gives an array of length 0, and the loop below is not entered.
    _charWidths = new Array<BytePages>(widths > 0 ? widths : 0);
    for (int i = 0; i < widths; ++i) offset = _readCharacterData(_charWidths, i, offset, end);
    requireFontBytes(offset, TABLE_COUNT_BYTES, end);
    int accentOffsets = Resources::readByte(b, offset);
    offset += TABLE_COUNT_BYTES;
    _charAccentOffsets = new Array<ShortPages>(accentOffsets > 0 ? accentOffsets : 0);
    for (int i = 0; i < accentOffsets; ++i) offset = _readCharacterData(_charAccentOffsets, i, offset, end);
    return offset;
}

// The constructor uses these numbers as indexes directly, so they have to be asked about here
// before a font is made from them, and after the tables and outfits are there.
bool BitmapFontData::_namesHeldData(int glyphOutfitId, int accentOutfitId, int glyphTableIndex,
                                    int widthTableIndex, int accentTableIndex, int accentOffsetTableIndex) {
    return holdsOutfit(glyphOutfitId) && (accentOutfitId < 0 || holdsOutfit(accentOutfitId)) &&
           holdsTable(_charGlyphs, glyphTableIndex) && holdsTable(_charWidths, widthTableIndex) &&
           (accentTableIndex == NO_TABLE || holdsTable(_charAccents, accentTableIndex)) &&
           (accentOffsetTableIndex == NO_TABLE || holdsTable(_charAccentOffsets, accentOffsetTableIndex));
}

int BitmapFontData::valueOf(const BytePages& table, char16_t ch) {
    return pageValue(table, ch);
}

int BitmapFontData::valueOf(const ShortPages& table, char16_t ch) {
    return pageValue(table, ch);
}

// Only the glyph outfit decides; the accent outfit is not asked.
bool BitmapFontData::_isAvailableForFontTester() {
    return glyphOutfit->isCurrentlyLoaded();
}

int BitmapFontData::charWidth(char16_t ch) {
    // A missing table and a missing entry both lead to the default width, while a stored 0 stays a
    // width of 0.
    if (!widthTable) return defaultWidth;
    int width = valueOf(widthTable, ch);
    return width == NO_VALUE ? defaultWidth : width;
}

// A space is measured from the last glyph's right edge, so no letter
// spacing stands on either side of it.
void BitmapFontData::_processChar(Reference<CirrowGraphics> g, char16_t ch,
                                  Reference<CharacterIterator> cursor, bool draw, bool advance, int) {
    if (ch == SPACE || ch == StringDrawing::NO_BREAK_SPACE) {
        if (advance) {
            // With the right edge at 50, the pen at 52 and a space 6 wide, both end at 56. The
            // no-break space is measured as a plain space too, so the two are equally wide.
            cursor->rightEdge += charWidth(SPACE);
            cursor->penX = cursor->rightEdge;
        }
        return;
    }
    // Replaced before the look-ups, so glyph, accent and width are all those of the plain hyphen.
    if (ch == StringDrawing::VISIBLE_HYPHEN) ch = HYPHEN;
    if (draw) {
        int x = cursor->penX;
        // The cursor carries the baseline, while frames are placed by their top, which lies
        // baselineOffset above it.
        int y = cursor->baselineY - baselineOffset;
        int glyph = valueOf(glyphTable, ch);
        // What is drawn second lies on top, so the flag decides whether the accent covers the
        // glyph or the glyph the accent.
        if (drawGlyphFirst) drawGlyph(*g, glyph, x, y);
        drawAccent(*g, ch, x, y);
        if (!drawGlyphFirst) drawGlyph(*g, glyph, x, y);
    }
    if (advance) {
        int width = charWidth(ch);
        // With the pen at 10, a width of 7 and a spacing of 1, the right edge becomes 17 and the
        // pen 18. A text's width can so be taken without the spacing after its last glyph.
        cursor->rightEdge = cursor->penX + width;
        cursor->penX = cursor->penX + width + letterSpacing;
    }
}

// A character without a glyph shows as a red box that pulses with time, so
// that a gap in the font is seen rather than skipped.
void BitmapFontData::drawGlyph(CirrowGraphics& g, int glyph, int x, int y) {
    if (glyph < 0) {
        // Red climbs from 192 to 255 and starts again: a clock value of 100 gives 192 + 100 % 64 =
        // 228.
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
    // Both parts being -1 is the same number as NO_VALUE, so a character stored with that pair
    // takes the default offset.
    if (offset == NO_VALUE) offset = defaultAccentOffset;
    // The offset packs two signed bytes, x in the high one and y in the low one: 0x02FD moves the
    // accent 2 to the right and 3 up.
    accentOutfit->_draw(&g, x + (int16_t(offset) >> 8), y + int8_t(offset & 0xFF), accent);
}

// Lists the characters found in the glyph table and then those in the accent table, so a character
// with entries in both appears twice.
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
            // Page and slot are put together again as pageValue() takes them apart: page 1, slot 1
            // gives 1 * 64 + 1 = 65, the letter A.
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
