/*
 * Draws single characters through the layers a concrete font provides, and fills the font table
 * from packed records in the shared resource buffer. The reader walks the records with one running
 * offset, checks each before use and hands its fields to the bitmap font factory. Record sizes
 * differ by type, so a wrong step would misread all that follows.
 */
#include "defaultpkg/FontData.h"

#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"
#include "defaultpkg/BitmapFontData.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

using quarn::Resources;

// No call advances the cursor, so every layer lands on the same spot: three layers go 2, 1, 0. The
// cursor _ci is shared by all fonts and exists only between __clinit and __clfinalize.
void FontData::drawChar(Reference<CirrowGraphics> g, int x, int y, char16_t ch) {
    _ci->initialize(0, x, y);
    for (int layer = getLayerCount() - 1; layer >= 0; --layer) _processChar(g, ch, _ci, true, false, layer);
}

namespace {

// The bytes of a bitmap font record, after its type byte.
enum RecordField : int {
    TYPE = 0,
    LETTER_SPACING = 1,
    MARGIN_TOP = 2,
    MARGIN_BOTTOM = 3,
    BASELINE_OFFSET = 4,
    GLYPH_HEIGHT = 5,
    GLYPH_OUTFIT = 6,  // two bytes
    ACCENT_OUTFIT = 8, // two bytes
    DEFAULT_WIDTH = 10,
    DEFAULT_ACCENT_OFFSET = 11, // two bytes
    DRAW_GLYPH_FIRST = 13,
    GLYPH_TABLE = 14,
    WIDTH_TABLE = 15,
    ACCENT_TABLE = 16,
    ACCENT_OFFSET_TABLE = 17
};

constexpr int OTHER_RECORD_BYTES = 1;
const char* const UNHELD_DATA = "naming a table or an outfit it does not hold";

} // namespace

// A record that is not a bitmap font is one byte, and its entry stays empty.
int FontData::_readFontData(com::tallowmere::memory::ArrayReference<Reference<FontData>> fonts, int count,
                            int offset, int end) {
    const Reference<java::lang::String>& name = quarn::Text::_FONTS_RESOURCE_NAME_PREFIX;
    com::tallowmere::memory::ArrayReference<char> b = Resources::resourceBuffer;
    for (int record = 0; record < count; ++record) {
        // Only the type byte is asked for at first, since a record of another type may be the last
        // byte of the resource.
        quarn::requireResourceEnd(name, offset + OTHER_RECORD_BYTES, end);
        int type = Resources::readUnsignedByte(b, offset + TYPE);
        if (type != FONT_TYPE_BITMAP) {
            offset += OTHER_RECORD_BYTES;
            continue;
        }
        quarn::requireResourceEnd(name, offset + BitmapFontData::RECORD_BYTES, end);
        auto field = [&](RecordField f) { return Resources::readByte(b, offset + f); };
        auto wideField = [&](RecordField f) { return Resources::readShort(b, offset + f); };
        int glyphOutfit = wideField(GLYPH_OUTFIT);
        int accentOutfit = wideField(ACCENT_OUTFIT);
        if (!BitmapFontData::_namesHeldData(glyphOutfit, accentOutfit, field(GLYPH_TABLE), field(WIDTH_TABLE),
                                            field(ACCENT_TABLE), field(ACCENT_OFFSET_TABLE)))
            quarn::endForBrokenResource(name, UNHELD_DATA);
        // The index is the record number, so a skipped record does not shift later ones: bitmap,
        // other, bitmap fills entries 0 and 2.
        fonts[record] = BitmapFontData::_createBitmapFont(
            record, field(LETTER_SPACING), field(MARGIN_TOP), field(MARGIN_BOTTOM), field(BASELINE_OFFSET),
            field(GLYPH_HEIGHT), glyphOutfit, accentOutfit, field(DEFAULT_WIDTH),
            wideField(DEFAULT_ACCENT_OFFSET), Resources::readBoolean(b, offset + DRAW_GLYPH_FIRST),
            field(GLYPH_TABLE), field(WIDTH_TABLE), field(ACCENT_TABLE), field(ACCENT_OFFSET_TABLE));
        offset += BitmapFontData::RECORD_BYTES;
    }
    return offset;
}

} // namespace defaultpkg
