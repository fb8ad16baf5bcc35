/*
 * Draws and measures text one character at a time with the platform's Font and Graphics. Both
 * paths put the character through the same substitution first, so the pen moves by the width of
 * the glyph that is drawn.
 */
#include "defaultpkg/SystemFontData.h"

#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

using javax::microedition::lcdui::Graphics;

namespace {

// The two markup characters that fonts show as ordinary ones.
char16_t shown(char16_t ch) {
    if (ch == quarn::StringDrawing::VISIBLE_HYPHEN) return u'-';
    if (ch == quarn::StringDrawing::NO_BREAK_SPACE) return u' ';
    return ch;
}

} // namespace

void SystemFontData::_processChar(Reference<CirrowGraphics> g, char16_t ch,
                                  Reference<CharacterIterator> cursor, bool draw, bool advance, int) {
    ch = shown(ch);
    // Drawing and advancing are independent: with draw false the graphics object is left alone and
    // the call only measures.
    if (draw) {
        Reference<Graphics> platform = g->_getMidpGraphics();
        platform->setFont(font);
        platform->setColor(color);
        platform->drawChar(ch, cursor->penX, cursor->baselineY, Graphics::BASELINE | Graphics::LEFT);
    }
    if (advance) {
        // Counts on from rightEdge, not penX, so a pen that stood elsewhere returns to the running
        // edge.
        cursor->rightEdge += font->charWidth(ch);
        cursor->penX = cursor->rightEdge;
    }
}

int SystemFontData::charWidth(char16_t ch) {
    return font->charWidth(shown(ch));
}

FontData::Reference<java::lang::String> SystemFontData::_getFontCheckerTestString() {
    return Reference<java::lang::String>(new java::lang::String(u"System Font ")) + id +
           Reference<java::lang::String>(new java::lang::String(u": not checkable"));
}

} // namespace defaultpkg
