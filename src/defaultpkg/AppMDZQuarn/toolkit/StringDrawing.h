/*
 * Sorts text units into plain characters and markup by their numeric value, and declares the calls
 * that measure, draw and reveal runs. The short inline calls fill in defaults and end in the same
 * two _processSubstring overloads: the outer one settles styles and anchors, the inner one walks
 * the units. The speaking reveal also keeps a timer and a style in statics, which last from run to
 * run until _resetSpeakCallbackProcessing clears them.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/toolkit/Fonts.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg::quarn {

// Measuring and drawing runs of text unit by unit, with the in-band markup:
// word styles switch fonts, inline outfits are drawn in the text, tabs jump
// to tab stops. Every pass shares one cursor and the current-font statics.
struct StringDrawing : Fonts {
    using Graphics = Reference<CirrowGraphics>;

    // Start of Unicode's private use area. Units from here up are markup, apart from the two that
    // _isSpecialChar lets through.
    static constexpr char16_t FIRST_SPECIAL = 0xE000;
    static constexpr char16_t END_WORD_STYLE = 0xF000;
    static constexpr char16_t TAB = 0xF001;
    static constexpr char16_t PARAGRAPH_FLAG = 0xF002;
    static constexpr char16_t PAGE_BREAK = 0xF003;
    static constexpr char16_t PARAGRAPH_END = 0xF004;
    static constexpr char16_t VISIBLE_HYPHEN = 0xF006;
    static constexpr char16_t SOFT_HYPHEN = 0xF007;
    static constexpr char16_t ZERO_WIDTH_BREAK = 0xF008;
    static constexpr char16_t NO_BREAK_SPACE = 0xF009;
    // Used as a bit mask as well as a base, so a style number is added to it in the low bits.
    static constexpr int PARAGRAPH_STYLE_BITS = 0xF100;
    static constexpr int WORD_STYLE_BITS = 0xF200;
    static constexpr int OUTFIT_NIBBLE = 0xE;
    static constexpr int NO_SPEAK_STYLE = -1;
    static constexpr int SPEAK_TIMER_STEP = 30;

    static bool _isSpecialChar(char16_t u) {
        // VISIBLE_HYPHEN and NO_BREAK_SPACE lie in the markup range but go to the font like
        // ordinary characters.
        return u >= FIRST_SPECIAL && u != VISIBLE_HYPHEN && u != NO_BREAK_SPACE;
    }
    static bool _isParagraphStyleChar(char16_t u) {
        // Checks bits, not a range: 0xF105 passes and 0xF205 does not, while 0xF305 has the bits
        // of both style kinds and passes both tests.
        return (u & PARAGRAPH_STYLE_BITS) == PARAGRAPH_STYLE_BITS;
    }
    static bool _isWordStyleChar(char16_t u) { return (u & WORD_STYLE_BITS) == WORD_STYLE_BITS; }
    // Covers 0xE000 to 0xEFFF, so the low 12 bits are the outfit number.
    static bool _isOutfitChar(char16_t u) { return u >> 12 == OUTFIT_NIBBLE; }

    static int stringWidth(int fontId, Reference<String> text) {
        // Reads the length without a null test, unlike _drawString, so callers check first, as
        // softkeyZone does.
        return substringWidth(fontId, text, 0, text->length());
    }
    static int substringWidth(int fontId, Reference<String> text, int start, int length) {
        // With style -1, the end of a word style returns to fontId.
        return _substringWidth(fontId, -1, text, start, length);
    }
    static int _substringWidth(int fontId, int style, Reference<String> text, int start, int length);
    static int _drawString(Graphics g, int fontId, Reference<String> text, int x, int y, int anchor);
    // startStyle decides whether the run begins speaking, while style is the one that
    // END_WORD_STYLE goes back to. A negative width is measured when the anchor calls for it.
    static int _drawSubstring(Graphics g, int fontId, int startStyle, int style, Reference<String> text,
                              int start, int length, int x, int y, int anchor, int width);
    static int _processSubstring(Graphics g, int fontId, int startStyle, int style, Reference<String> text,
                                 int start, int skipTo, int length, int x, int y, int anchor, int width,
                                 bool speaking);
    // Takes the inclusive index of the last unit, not a length. layersPass marks the main pass
    // that starts the upper layers; measuring and the upper layers run with it off.
    static int _processSubstring(bool draw, bool speaking, Reference<String> text, int start, int last, int x,
                                 int y, Graphics g, int fontId, int style, bool layersPass, int layer);
    // False tells the caller to end an upper-layer pass at this unit.
    static bool _processCharacter(Graphics g, char16_t unit, Reference<CharacterIterator> cursor, bool draw,
                                  Reference<FontData> font, int style, bool isLast, bool stopAtSpecial,
                                  int layer);
    // The end of a word style returns to the style's font, or to runFont,
    // the font the run began in, when the run has no style of its own.
    static int _processSpecialCharacter(Graphics g, int x, int y, char16_t unit, int runFont, int style,
                                        bool draw);
    // Gives the distance to add to y to reach the baseline, which is negative for a bottom anchor
    // when the descent is above zero.
    static int _findRowBaseline(int fontId, Reference<String> text, int start, int last, int anchor);

    // The speaking reveal: coming characters of a speaking style drop into place.
    static void _resetSpeakCallbackProcessing() {
        _speakCallbackTimer = 0;
        _speakCallbackStyle = NO_SPEAK_STYLE;
    }
    static int _handleSpeakCallbacks(Graphics g, int fontId, int startStyle, int style,
                                     Reference<String> text, int start, int speakIndex, int length, int x,
                                     int y, int anchor, int width) {
        // speakIndex becomes skipTo. With a negative startStyle no units are skipped and the run
        // begins without a speak style.
        return _processSubstring(g, fontId, startStyle, style, text, start, speakIndex, length, x, y, anchor,
                                 width, true);
    }
    static bool _processCharacterWithSpeakCallbacks(Graphics g, char16_t unit,
                                                    Reference<CharacterIterator> cursor, bool draw,
                                                    Reference<FontData> font, int style, bool isLast,
                                                    bool stopAtSpecial, int layer);
    // y is the top of the character at rest; the timer only lifts it from there.
    static void paintSpeakFX(Graphics g, int x, int y, int style, char16_t unit, int timer);

private:
    static void useFont(Reference<FontData> font);
    // Turns a style without a speak callback into NO_SPEAK_STYLE, so later code needs to compare
    // with one value only.
    static int speakStyleOf(int style) { return hasSpeakCallback(style) ? style : NO_SPEAK_STYLE; }
    static bool applySpecial(Graphics g, char16_t unit, CharacterIterator& cursor, int style, bool draw,
                             bool stopAtSpecial, int layer);
};

} // namespace defaultpkg::quarn
