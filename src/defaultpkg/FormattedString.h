/*
 * Holds the layout of a rich text and the interface that fills, measures and draws it. Setting a
 * text runs the line breaker, which fills parallel arrays indexed by line and a list of
 * paragraphs; the line getters and drawing methods only read these, so a text has to be set first.
 * The static helpers work on one shared instance that __clinit creates.
 */
#pragma once

#include "defaultpkg/ClassRegistry.h"

#include <cstdint>

namespace defaultpkg {

class CirrowGraphics;

// Rich text laid out in lines and paragraphs inside a box, following text
// styles and the formatting characters carried in the text itself.
class FormattedString : public virtual java::lang::Object {
public:
    template <class T>
    using Reference = com::tallowmere::memory::Reference<T>;
    template <class T>
    using ArrayReference = com::tallowmere::memory::ArrayReference<T>;
    using Text = Reference<java::lang::String>;

    GLORP_TYPE_RULE(java::lang::TypeRule<FORMATTED_STRING_CLASS_ID, java::lang::Object>)

    static constexpr int UNBOUNDED = 0x7FFFFFFF;
    static constexpr int UNLIMITED = 0x7FFFFFFF;
    static constexpr int START_CAPACITY = 8;
    static constexpr int FONT_ALIGNMENT = 0x50; // the style of text laid out for an explicit font

    // The objects stay in the array between layouts and are reset for reuse, so a reference held
    // from outside changes with the next text.
    class Paragraph : public virtual java::lang::Object {
    public:
        GLORP_TYPE_RULE(java::lang::TypeRule<PARAGRAPH_CLASS_ID, java::lang::Object>)
        virtual void reset(int newStyle) {
            style = int8_t(newStyle);
            flag = 0;
            y = 0;
            height = 0;
        }
        int8_t style = 0;
        uint8_t flag = 0; // 1 after a paragraph flag
        // The top within the layout, where the first paragraph is at 0; drawing adds the origin.
        int16_t y = 0;
        // Stays 0 until the paragraph's end mark is laid out, then reaches from y past the bottom
        // padding to the top of the next paragraph.
        int16_t height = 0;
    };

    FormattedString();
    FormattedString(int width, int height, Text text);
    FormattedString(int width, int height, int fontId, Text text);
    FormattedString(int width, int height, Text text, int lineCapacity, int paragraphCapacity);

    void setText(int width, int height, Text text);
    static int getTextHeight(int width, int height, Text text);
    static int getTextHeight(int width, int height, int fontId, Text text);
    static void drawMultiLineString(Reference<CirrowGraphics> g, int x, int y, int width, int height,
                                    int fontId, Text text, int alignment);
    void drawString(Reference<CirrowGraphics> g, int x, int y);
    void drawString(Reference<CirrowGraphics> g, int x, int y, int firstLine, int lineCount);
    void drawString(Reference<CirrowGraphics> g, int x, int y, int firstLine, int lineCount, int speakLine,
                    int speakChar);

    Text getText() { return text; }
    int getTextHeight() const { return textHeight; }
    int getLineCount() const { return lineCount; }
    int getLineStart(int line) const { return line == 0 ? 0 : lineEnds[line - 1]; }
    // Passing getLineStart(line) gives the whole line; a later start gives what is left of it.
    int getLineLength(int line, int start) const { return lineEnds[line] - start; }
    int getLineBaselineY(int line) const { return lineBaselines[line]; }
    int getLineWidth(int line) const { return lineWidths[line]; }
    int getLineParagraphStyle(int line) const { return paragraphs[lineParagraphs[line]]->style; }
    void _setTextBoxVerticalAlignment(bool on) { textBoxVerticalAlignment = on; }
    static Reference<FormattedString> _getInstance() { return _instance; }

    // The line arrays are allocated anew only when previousCapacity differs from lineCapacity or
    // none exist yet.
    virtual void _setText(int width, int height, Text text, int previousCapacity);
    virtual void _allocateLineDataStructures(int capacity);
    virtual int _enlargeLineDataStructures(int capacity);
    virtual int _resolveNextLine(int maxWidth, int boxHeight, int y, int line, int start, int end,
                                 int fontId);
    virtual bool _isHyphenationChar(char16_t unit);
    virtual void _drawLines(Reference<CirrowGraphics> g, int x, int y, int firstLine, int count,
                            int speakLine, int speakChar);
    virtual int _drawLine(Reference<CirrowGraphics> g, int x, int y, int style, int paragraphFlag, int line,
                          int maxChars, bool speaking);
    virtual int _getCurrentFont();
    virtual int _getCurrentLeftPadding();
    virtual int _getCurrentRightPadding();
    virtual int _getCurrentLineSpacing();
    virtual void _processControlChar(char16_t unit, int line, int nextTop);
    virtual int _resolveLineVerticalPadding(int start);
    virtual bool _isFirstLineOfParagraph(int start);
    virtual void _initNextParagraphObject();

    // Its text, default style and line data belong to the latest static call, so results must be
    // read before the next one.
    static inline Reference<FormattedString> _instance;
    static inline bool __initialized = false;
    static void __clinit() {
        if (__initialized) return;
        __initialized = true;
        _instance = new FormattedString();
    }
    static void __clfinalize() {
        _instance = nullptr;
        __initialized = false;
    }

    int width = 0;
    int height = 0;
    // The bottom of the last line, without the bottom padding of a paragraph that ends there.
    int textHeight = 0;
    bool textBoxVerticalAlignment = false;
    ArrayReference<int16_t> lineEnds;
    ArrayReference<int16_t> lineBaselines;
    // Measured from the box edge, so left padding and indent are included, while the space at a
    // break is not.
    ArrayReference<int16_t> lineWidths;
    ArrayReference<int16_t> lineParagraphs;
    // One style number for each line, held in a char; readers mask it with 0xFF so that a signed
    // char cannot turn it negative.
    ArrayReference<char> lineStartStyles;
    int lineCapacity = START_CAPACITY;
    Text text;
    int lineCount = 0;
    ArrayReference<Reference<Paragraph>> paragraphs;
    int paragraphCapacity = START_CAPACITY;
    // Counts the paragraph still being laid out, so its index is one less.
    int paragraphCount = 0;
    int paragraphStyle = 0;
    // A negative value means no word style is open and the paragraph style gives the font.
    int wordStyle = -1;
    int defaultStyle = 0;
    int pendingBottomPadding = 0;
    bool lineBreakPending = false;
    // Set anew for each line; _setText adds it to the baseline to get the next top.
    int lineDescent = 0;

private:
    // A null text counts as empty, so the layout stops before it reads a unit.
    int textLength() const { return text ? text->length() : 0; }
    char16_t unitAt(int index) const { return text->charAt(index); }
    // Needs at least one paragraph, which _setText opens before the first line of a text that is
    // not empty.
    Paragraph& currentParagraph() { return *paragraphs[paragraphCount - 1]; }
    // Where a unit that does not fit ends the line; the width of the line.
    int overflowLineEnd(int i, int start, int end, int xBefore, int x, int breakIndex, int breakX,
                        int& width);
    void shareBaselineWithPreviousLine(int line, int baseline);
    void layOutWithDynamicStyle(int width, int height, int fontId, int alignment, Text text);
};

} // namespace defaultpkg
