#pragma once

#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

// The font table and the text styles: which font, alignment, paddings,
// line spacing and tab size a paragraph or word is laid out in.
struct Fonts : Text {
    static constexpr int FONT_RESOURCE_HEADER_BYTES = 3;
    static constexpr int RECORD_COUNT_BYTES = 1; // not read
    static constexpr int BITMAP_FONT_COUNT = 6;
    static constexpr int SYSTEM_FONT_BLACK = FontNames::SYSTEM_BLACK;
    static constexpr int SYSTEM_FONT_WHITE = FontNames::SYSTEM_WHITE;
    static constexpr int STYLES_RESOURCE_HEADER_BYTES = 3;
    static constexpr int FIRST_STYLE_RECORD = STYLES_RESOURCE_HEADER_BYTES + 1; // after the count
    static constexpr int STYLE_BYTES = 8;
    static constexpr int STYLE_RECORD_BYTES = 9; // the style, then its callback flags
    static constexpr int DEFAULT_STYLE = 7;
    static constexpr int DYNAMIC_DEFAULT_STYLE = 13;
    static constexpr int SPEAK_STYLE = 11;
    static constexpr int NO_STYLE_TAB_SIZE = 27;
    static constexpr int SPACES_PER_TAB = 4;

    enum StyleByte : int {
        FONT,
        ALIGNMENT,
        TOP_PADDING,
        BOTTOM_PADDING,
        LEFT_PADDING,
        RIGHT_PADDING,
        LINE_SPACING,
        TAB_SIZE
    };
    enum Callback : int { FOREGROUND_CALLBACK = 1, BACKGROUND_CALLBACK = 2, SPEAK_CALLBACK = 4 };

    static void _initFontSupport();
    static void _initDefaultSystemFont();
    static Reference<FontData> getFont(int index) { return _fonts[index]; }
    static int _getPlatformFont(bool black) { return black ? SYSTEM_FONT_BLACK : SYSTEM_FONT_WHITE; }

    static void _initStyleSupport();
    static int styleByte(int style, int which) { return _styleData[STYLE_BYTES * style + which] & 0xFF; }
    static int getFontId(int style) { return styleByte(style, FONT); }
    static int getAlignment(int style) { return styleByte(style, ALIGNMENT); }
    static int getTopPadding(int style) { return styleByte(style, TOP_PADDING); }
    static int getBottomPadding(int style) { return styleByte(style, BOTTOM_PADDING); }
    static int getLeftPadding(int style) { return styleByte(style, LEFT_PADDING); }
    static int getRightPadding(int style) { return styleByte(style, RIGHT_PADDING); }
    static int getLineSpacing(int style) { return styleByte(style, LINE_SPACING); }
    static int getTabSize(int style) { return style < 0 ? NO_STYLE_TAB_SIZE : styleByte(style, TAB_SIZE); }
    static int needsFgPaintCallback(int style) {
        return _styleCallbacks[style] & FOREGROUND_CALLBACK ? 1 : 0;
    }
    static int needsBgPaintCallback(int style) {
        return _styleCallbacks[style] & BACKGROUND_CALLBACK ? 1 : 0;
    }
    static bool hasSpeakCallback(int style) { return (_styleCallbacks[style] & SPEAK_CALLBACK) != 0; }
    // Style 13 takes the font and alignment of text laid out for an explicit font.
    static void _setDynamicDefaultStyle(int font, int alignment);

    // This game paints nothing behind or over its paragraphs.
    static void paintParagraphBackground(Reference<CirrowGraphics>, int, int, int, int, int) {}
    static void paintParagraphForeground(Reference<CirrowGraphics>, int, int, int, int, int) {}
};

} // namespace defaultpkg::quarn
