/*
 * Measures and draws text runs by walking their units with one shared cursor. The public calls
 * resolve anchors to a left edge and a baseline, then hand over to the inner _processSubstring,
 * which sends plain units to the font and markup to _processSpecialCharacter. Measuring takes the
 * same path with drawing off, so widths and drawn text agree. The cursor, current font, speak
 * style and _lastProcessedIdx are static, so one run must finish before another starts, except for
 * the nested layer passes, which save and restore what they disturb.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"

#include "defaultpkg/AppMDZQuarn/engine/Images.h"

#include <algorithm>

namespace defaultpkg::quarn {

using Anchor = javax::microedition::lcdui::Graphics;

namespace {

constexpr int NO_INDEX = -1;
constexpr char16_t HYPHEN = u'-';
constexpr int ROW_ANCHORS = Anchor::VCENTER | Anchor::TOP | Anchor::BOTTOM;

// The font a run began in. The end of a word style returns to it when the
// run has no style of its own; the current font at that point would be the
// word style's, which would then never end.
int runFontId = 0;

} // namespace

// Font and layer count change together because the main loop checks the count before it looks at
// the font.
void StringDrawing::useFont(Reference<FontData> font) {
    _currentFont = font;
    _currentFontLayerCount = font->getLayerCount();
}

// Runs the loop without graphics, drawing or layer passes, starting at x = 0. Tab stops are
// therefore counted from the start of the run.
int StringDrawing::_substringWidth(int fontId, int style, Reference<String> text, int start, int length) {
    if (length == 0) return 0;
    return _processSubstring(false, false, text, start, start + length - 1, 0, 0, nullptr, fontId, style,
                             false, 0);
}

// A negative startStyle switches speaking off, and the width of -1 has the run measured if the
// anchor needs it.
int StringDrawing::_drawString(Graphics g, int fontId, Reference<String> text, int x, int y, int anchor) {
    if (!text) return 0;
    return _processSubstring(g, fontId, -1, -1, text, 0, NO_INDEX, text->length(), x, y, anchor, -1, false);
}

int StringDrawing::_drawSubstring(Graphics g, int fontId, int startStyle, int style, Reference<String> text,
                                  int start, int length, int x, int y, int anchor, int width) {
    return _processSubstring(g, fontId, startStyle, style, text, start, NO_INDEX, length, x, y, anchor, width,
                             false);
}

// The units before skipTo were drawn by the plain pass; only their styles,
// tabs and outfits are applied so that the speaking pass starts where the
// plain one stopped.
int StringDrawing::_processSubstring(Graphics g, int fontId, int startStyle, int style,
                                     Reference<String> text, int start, int skipTo, int length, int x, int y,
                                     int anchor, int width, bool speaking) {
    if (startStyle < 0) {
        _speakCallbackStyle = NO_SPEAK_STYLE;
    } else {
        _speakCallbackStyle = speakStyleOf(startStyle);
        while (start < skipTo) {
            char16_t unit = text->charAt(start);
            if (_isSpecialChar(unit)) x += _processSpecialCharacter(g, x, y, unit, fontId, style, false);
            ++start;
            // Shortening the length along with the start keeps the end fixed: start 10, length 20
            // and skipTo 15 become start 15 and length 15, and the last index stays 29.
            --length;
        }
    }
    if (length == 0) return 0;
    if (anchor & (Anchor::RIGHT | Anchor::HCENTER)) {
        // Measuring uses the same cursor and current font as drawing, so it has to be done before
        // the draw begins. A caller that knows the width passes it and saves this walk.
        if (width < 0) width = _substringWidth(fontId, style, text, start, length);
        x -= (anchor & Anchor::RIGHT) ? width : width >> 1;
    }
    // Without a row anchor, y is already taken as the baseline.
    if (anchor & ROW_ANCHORS) y += _findRowBaseline(fontId, text, start, start + length - 1, anchor);
    // Exactly one of draw and speaking is on, so the speaking pass moves over outfits without
    // drawing them again.
    return _processSubstring(!speaking, speaking, text, start, start + length - 1, x, y, g, fontId, style,
                             true, 0);
}

// Fonts of several layers draw the upper layers of each stretch between
// special units first, so the main layer lies over them.
int StringDrawing::_processSubstring(bool draw, bool speaking, Reference<String> text, int start, int last,
                                     int x, int y, Graphics g, int fontId, int style, bool layersPass,
                                     int layer) {
    // NO_INDEX lies below every index, so the first unit of a main pass with a layered font starts
    // the upper layers.
    if (layersPass) _lastProcessedIdx = NO_INDEX;
    bool upperLayer = !layersPass && layer > 0;
    // An upper-layer pass gets the current font as its fontId, which may be a word style's, so it
    // must not overwrite the font the run began in.
    if (!upperLayer) runFontId = fontId;
    CharacterIterator& cursor = *_charIterator;
    cursor.initialize(start, x, y);
    useFont(_fonts[fontId]);
    for (;;) {
        int i = cursor.index;
        if (i > last) {
            // An upper pass that reaches the end leaves last + 1 here, which keeps the main pass
            // from starting the upper layers again.
            _lastProcessedIdx = layersPass ? NO_INDEX : i;
            return cursor.rightEdge - x;
        }
        // In a drawing pass over units 0 to 9 with markup at 4, the upper layers draw 0 to 3 and
        // leave 4 in _lastProcessedIdx. The main layer then draws 0 to 3 and applies the markup,
        // and at 5 the upper layers start again, in whatever font the markup chose.
        if (layersPass && _currentFontLayerCount > 1 && _lastProcessedIdx < i) {
            Reference<FontData> font = _currentFont;
            // The nested passes move the same cursor object, so its position is copied to the
            // stack first.
            CharacterIterator saved = {};
            saved.initialize(cursor.index, cursor.penX, cursor.baselineY);
            saved.rightEdge = cursor.rightEdge;
            int speakStyle = _speakCallbackStyle;
            for (int upper = font->getLayerCount() - 1; upper >= 1; --upper)
                _processSubstring(draw, speaking, text, i, last, saved.rightEdge, saved.baselineY, g,
                                  font->getId(), style, false, upper);
            // An upper pass applies the markup it stops at, which may switch font and speak style.
            // Without this restore the main layer would draw the stretch before the markup in the
            // wrong font.
            useFont(font);
            cursor.initialize(saved.index, saved.penX, saved.baselineY);
            cursor.rightEdge = saved.rightEdge;
            _speakCallbackStyle = speakStyle;
        }
        char16_t unit = text->charAt(i);
        bool isLast = i == last;
        bool stopAtSpecial = !layersPass && draw;
        bool go = speaking ? _processCharacterWithSpeakCallbacks(g, unit, _charIterator, draw, _currentFont,
                                                                 style, isLast, stopAtSpecial, layer)
                           : _processCharacter(g, unit, _charIterator, draw, _currentFont, style, isLast,
                                               stopAtSpecial, layer);
        // Only a drawing upper-layer pass can stop here, and its caller ignores the returned 0.
        if (!go) {
            _lastProcessedIdx = i;
            return 0;
        }
        cursor.index += 1;
    }
}

// Outfits are drawn only in the main layer's pass.
bool StringDrawing::applySpecial(Graphics g, char16_t unit, CharacterIterator& cursor, int style, bool draw,
                                 bool stopAtSpecial, int layer) {
    // Passes runFontId rather than the font of this pass, so that the end of a word style leads
    // back to the run's font in upper layers too.
    int advance = _processSpecialCharacter(g, cursor.rightEdge, cursor.baselineY, unit, runFontId, style,
                                           draw && layer == 0);
    cursor.rightEdge += advance;
    // The pen jumps to the right edge, so the next character starts behind the outfit or at the
    // tab stop.
    cursor.penX = cursor.rightEdge;
    return !stopAtSpecial;
}

// A soft hyphen shows only where it ends the run.
bool StringDrawing::_processCharacter(Graphics g, char16_t unit, Reference<CharacterIterator> cursor,
                                      bool draw, Reference<FontData> font, int style, bool isLast,
                                      bool stopAtSpecial, int layer) {
    if (!_isSpecialChar(unit)) {
        font->_processChar(g, unit, cursor, draw, true, layer);
        return true;
    }
    if (unit == SOFT_HYPHEN) {
        // Inside a run it takes no width, but an upper-layer pass still stops here and is started
        // again after it.
        if (!isLast) return !stopAtSpecial;
        font->_processChar(g, HYPHEN, cursor, draw, true, layer);
        return true;
    }
    return applySpecial(g, unit, *cursor, style, draw, stopAtSpecial, layer);
}

// The word-style test comes first, so units such as U+F3nn are word styles here.
int StringDrawing::_processSpecialCharacter(Graphics g, int x, int y, char16_t unit, int runFont, int style,
                                            bool draw) {
    if (_isWordStyleChar(unit)) {
        // The low bits carry the style: 0xF205 selects word style 5.
        int wordStyle = unit - WORD_STYLE_BITS;
        useFont(_fonts[getFontId(wordStyle)]);
        _speakCallbackStyle = speakStyleOf(wordStyle);
        return 0;
    }
    if (unit == END_WORD_STYLE) {
        useFont(_fonts[style >= 0 ? getFontId(style) : runFont]);
        if (style >= 0) _speakCallbackStyle = speakStyleOf(style);
        return 0;
    }
    if (_isOutfitChar(unit)) {
        int outfit = unit - FIRST_SPECIAL;
        if (draw) g->drawOutfit(outfit, x, y);
        // The width is returned even when nothing is drawn, so that measuring counts the outfit:
        // 0xE00C advances by the tile width of outfit 12.
        return Images::_outfits[outfit]->getTileWidth();
    }
    if (unit == TAB) {
        int tab = getTabSize(style);
        // Advances to the next stop after x. With a tab of 40, x = 95 gives 25, and x = 80,
        // already on a stop, gives a full 40.
        return (x / tab) * tab + tab - x;
    }
    return 0;
}

int StringDrawing::_findRowBaseline(int fontId, Reference<String> text, int start, int last, int anchor) {
    int ascent = 0, descent = 0;
    auto measure = [&](FontData& font) {
        ascent = std::max(ascent, font.getMarginTop() + font.getBaselineOffset());
        // Uses the ascent just updated, so the order of these two lines matters.
        descent = std::max(descent, font.getHeight() - ascent);
    };
    bool wordStyleMeasured = false;
    bool firstPlainSeen = false;
    for (int i = start; i <= last; ++i) {
        char16_t unit = text->charAt(i);
        if (_isWordStyleChar(unit)) {
            measure(*_fonts[getFontId(unit - WORD_STYLE_BITS)]);
            wordStyleMeasured = true;
        } else if (!firstPlainSeen) {
            firstPlainSeen = true;
            // The run's font counts only if a unit other than a word style comes before the first
            // word style; a row that opens with a word style is sized by its word styles alone.
            if (!wordStyleMeasured) measure(*_fonts[fontId]);
        }
    }
    if (anchor & Anchor::TOP) return ascent;
    if (anchor & Anchor::BOTTOM) return -descent;
    // Ascent 22 and descent 6 give 14 - 6 = 8, so the row reaches from 14 above y to 14 below it.
    if (anchor & Anchor::VCENTER) return ((ascent + descent) >> 1) - descent;
    return 0;
}

bool StringDrawing::_processCharacterWithSpeakCallbacks(Graphics g, char16_t unit,
                                                        Reference<CharacterIterator> cursor, bool draw,
                                                        Reference<FontData> font, int style, bool isLast,
                                                        bool stopAtSpecial, int layer) {
    // Taken before _processChar moves the cursor, since paintSpeakFX needs the place where this
    // character starts.
    int penX = cursor->penX;
    int top = cursor->baselineY - font->getBaselineOffset();
    // Every unit counts, markup and silent text included.
    _speakCallbackTimer += SPEAK_TIMER_STEP;
    bool speaks = _speakCallbackStyle != NO_SPEAK_STYLE;
    if (!_isSpecialChar(unit)) {
        if (speaks) {
            paintSpeakFX(g, penX, top, _speakCallbackStyle, unit, _speakCallbackTimer);
            // Drawing is off here because paintSpeakFX has painted the character; the call only
            // moves the cursor on.
            font->_processChar(g, unit, cursor, false, true, layer);
        }
        return true;
    }
    if (unit == SOFT_HYPHEN) {
        if (!isLast) return !stopAtSpecial;
        if (speaks) {
            paintSpeakFX(g, penX, top, _speakCallbackStyle, HYPHEN, _speakCallbackTimer);
            font->_processChar(g, HYPHEN, cursor, false, true, layer);
        }
        return true;
    }
    return applySpecial(g, unit, *cursor, style, draw, stopAtSpecial, layer);
}

// Each coming character stands higher than the one before, so the text
// drops into place as the reveal moves on.
void StringDrawing::paintSpeakFX(Graphics g, int x, int y, int style, char16_t unit, int timer) {
    if (style != SPEAK_STYLE) return;
    // The lift is a quarter of the timer: with a step of 30, the first units after a reset stand
    // 7, 15, 22 and 30 px above their place.
    _fonts[getFontId(SPEAK_STYLE)]->drawChar(g, x, y - (timer >> 2), unit);
}

} // namespace defaultpkg::quarn
