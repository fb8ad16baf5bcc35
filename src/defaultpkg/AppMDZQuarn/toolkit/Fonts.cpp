#include "defaultpkg/AppMDZQuarn/toolkit/Fonts.h"

#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/BitmapFontData.h"
#include "defaultpkg/CirrowGraphics.h"
#include "defaultpkg/SystemFontData.h"
#include "javax/microedition/lcdui/Font.h"

namespace defaultpkg::quarn {

// The byte between the tables and the records is not read: there are
// always six records.
void Fonts::_initFontSupport() {
    int length = Resources::loadResourceToResourceBuffer(_FONTS_RESOURCE_NAME_PREFIX);
    int offset = BitmapFontData::_loadBitmapFontData(FONT_RESOURCE_HEADER_BYTES, length);
    FontData::_readFontData(_fonts, BITMAP_FONT_COUNT, offset + RECORD_COUNT_BYTES, length);
}

void Fonts::_initDefaultSystemFont() {
    using javax::microedition::lcdui::Font;
    Reference<Font> font = Font::getFont(0, Font::STYLE_PLAIN, Font::SIZE_MEDIUM);
    _fonts[SYSTEM_FONT_BLACK] =
        SystemFontData::_createSystemFont(SYSTEM_FONT_BLACK, font, CirrowGraphics::BLACK);
    _fonts[SYSTEM_FONT_WHITE] =
        SystemFontData::_createSystemFont(SYSTEM_FONT_WHITE, font, CirrowGraphics::WHITE);
}

// One slot more than the resource holds: the spare is all zero until written.
// No text can be laid out without the styles, so the game cannot start
// without them whole.
void Fonts::_initStyleSupport() {
    int length = loadRequiredResource(_STYLES_RESOURCE_NAME);
    ArrayReference<byte> b = Resources::resourceBuffer;
    requireResourceEnd(_STYLES_RESOURCE_NAME, FIRST_STYLE_RECORD, length);
    int count = Resources::readUnsignedByte(b, STYLES_RESOURCE_HEADER_BYTES);
    requireResourceEnd(_STYLES_RESOURCE_NAME, FIRST_STYLE_RECORD + STYLE_RECORD_BYTES * count, length);
    _styleData = newArray<byte>((count + 1) * STYLE_BYTES);
    _styleCallbacks = newArray<byte>(count + 1);
    for (int style = 0; style < count; ++style) {
        int record = FIRST_STYLE_RECORD + STYLE_RECORD_BYTES * style;
        for (int k = 0; k < STYLE_BYTES; ++k) _styleData[STYLE_BYTES * style + k] = b[record + k];
        _styleCallbacks[style] = b[record + STYLE_BYTES];
    }
}

void Fonts::_setDynamicDefaultStyle(int font, int alignment) {
    int base = STYLE_BYTES * DYNAMIC_DEFAULT_STYLE;
    _styleData[base + FONT] = byte(font);
    _styleData[base + ALIGNMENT] = byte(alignment);
    _styleData[base + TAB_SIZE] = byte(SPACES_PER_TAB * _fonts[font]->charWidth(u' '));
}

} // namespace defaultpkg::quarn
