/*
 * Implements Font together with the FontUtils helpers it measures with. A Font looks up its
 * platform font once, at construction, and each measurement hands that pointer back to the host.
 * The face number is stored but plays no part in the choice.
 */
#include "javax/microedition/lcdui/Font.h"

#include "SystemFonts.h"
#include "java/lang/String.h"
#include "javax/microedition/lcdui/FontUtils.h"

namespace javax::microedition::lcdui {

using com::tallowmere::memory::Reference;

namespace {

constexpr int SMALL_POINTS = 12;
constexpr int MEDIUM_POINTS = 18;
constexpr int LARGE_POINTS = 22;

// An unknown size counts as medium: 8 gives 12 points, 16 gives 22, and both 0 and 5 give 18.
int pointsOf(int size) {
    switch (size) {
    case Font::SIZE_SMALL:
        return SMALL_POINTS;
    case Font::SIZE_LARGE:
        return LARGE_POINTS;
    default:
        return MEDIUM_POINTS;
    }
}

} // namespace

Font::Font(int face, int style, int size)
    : _face(face), _style(style), _size(size), _platformFont(FontUtils::getFont(face, style, size)) {}

// The platform face is shared; it is not the Font's to release.
Font::~Font() {
    _platformFont = nullptr;
}

Reference<Font> Font::getFont(int face, int style, int size) {
    return new Font(face, style, size);
}

Reference<Font> Font::getDefaultFont() {
    return getFont(0, STYLE_PLAIN, SIZE_MEDIUM);
}

int Font::getHeight() {
    return FontUtils::getHeight(this);
}

int Font::charWidth(char16_t ch) {
    return FontUtils::charWidth(this, ch);
}

host::SystemFont* FontUtils::getFont(int, int style, int size) {
    // Styles are matched as whole values, not as bits: bold and italic combined, 1 | 2 = 3,
    // matches no case and gives null.
    switch (style) {
    case Font::STYLE_PLAIN:
        return host::systemFont(host::SystemFontStyle::PLAIN, pointsOf(size));
    case Font::STYLE_BOLD:
        return host::systemFont(host::SystemFontStyle::BOLD, pointsOf(size));
    case Font::STYLE_ITALIC:
        return host::systemFont(host::SystemFontStyle::ITALIC, pointsOf(size));
    default:
        return nullptr;
    }
}

int FontUtils::getBaseLine(Font* font) {
    return int(host::fontMetrics(font->_platformFont).ascent);
}

int FontUtils::getHeight(Font* font) {
    host::FontMetrics metrics = host::fontMetrics(font->_platformFont);
    // The parts are summed before the cast, so fractions add up first: 10.6 + 3.6 + 0.5 gives 14,
    // not 13.
    return int(metrics.ascent + metrics.descent + metrics.leading);
}

int FontUtils::charWidth(Font* font, char16_t ch) {
    return int(host::textWidth(font->_platformFont, &ch, 1));
}

} // namespace javax::microedition::lcdui
