/*
 * Adapts a device font to the FontData interface. Height, baseline and character widths are asked
 * of the device font at each call, and nothing is cached.
 */
#pragma once

#include "defaultpkg/FontData.h"
#include "javax/microedition/lcdui/Font.h"

namespace defaultpkg {

// A font-table entry drawn by the device's own font in one opaque colour.
class SystemFontData : public FontData {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<SYSTEM_FONT_DATA_CLASS_ID, FontData>)
    GLORP_FLAG_ONLY_INITIALIZER()

    SystemFontData(int id, Reference<javax::microedition::lcdui::Font> font, int color)
        : FontData(id), font(font), color(color) {}

    static Reference<FontData> _createSystemFont(int id, Reference<javax::microedition::lcdui::Font> font,
                                                 int color) {
        return new SystemFontData(id, font, color);
    }

    bool _isAvailableForFontTester() override { return false; }
    int getMarginTop() override { return 0; }
    int getBaselineOffset() override { return font->getBaselinePosition(); }
    int getHeight() override { return font->getHeight(); }
    void _processChar(Reference<CirrowGraphics> g, char16_t ch, Reference<CharacterIterator> cursor,
                      bool draw, bool advance, int layer) override;
    // A single pass draws the whole glyph, so _processChar ignores its layer argument.
    int getLayerCount() override { return 1; }
    int charWidth(char16_t ch) override;
    Reference<java::lang::String> _getFontCheckerTestString() override;

    // Must not be null: getHeight, getBaselineOffset, charWidth and _processChar use it without a
    // check.
    Reference<javax::microedition::lcdui::Font> font;
    // Set on the graphics again for each character drawn, so a colour left there by other drawing
    // does not matter.
    int color = 0;
};

} // namespace defaultpkg
