#include "defaultpkg/FontData.h"

#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/BitmapFontData.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

using quarn::Resources;

void FontData::drawChar(Reference<CirrowGraphics> g, int x, int y, char16_t ch) {
    _ci->initialize(0, x, y);
    for (int layer = getLayerCount() - 1; layer >= 0; --layer) _processChar(g, ch, _ci, true, false, layer);
}

// A record that is not a bitmap font is one byte, and its entry stays empty.
int FontData::_readFontData(com::tallowmere::memory::ArrayReference<Reference<FontData>> fonts, int count,
                            int offset) {
    com::tallowmere::memory::ArrayReference<char> b = Resources::resourceBuffer;
    for (int record = 0; record < count; ++record) {
        int type = Resources::readUnsignedByte(b, offset);
        if (type != FONT_TYPE_BITMAP) {
            offset += 1;
            continue;
        }
        fonts[record] = BitmapFontData::_createBitmapFont(
            record, Resources::readByte(b, offset + 1), Resources::readByte(b, offset + 2),
            Resources::readByte(b, offset + 3), Resources::readByte(b, offset + 4),
            Resources::readByte(b, offset + 5), Resources::readShort(b, offset + 6),
            Resources::readShort(b, offset + 8), Resources::readByte(b, offset + 10),
            Resources::readShort(b, offset + 11), Resources::readBoolean(b, offset + 13),
            Resources::readByte(b, offset + 14), Resources::readByte(b, offset + 15),
            Resources::readByte(b, offset + 16), Resources::readByte(b, offset + 17));
        offset += BitmapFontData::RECORD_BYTES;
    }
    return offset;
}

} // namespace defaultpkg
