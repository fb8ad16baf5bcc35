/*
 * Breaks styled text into lines that fit a box, then draws any run of those lines. _setText asks
 * _resolveNextLine for one line at a time and carries the start index, the top and the font
 * forward; formatting characters met on the way change the current styles and open new paragraphs.
 * Drawing works from the stored line and paragraph data, with paragraph backgrounds and
 * foregrounds painted around the lines. The static helpers use one shared instance, so each call
 * overwrites the layout of the one before.
 */
#include "defaultpkg/FormattedString.h"

#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

using javax::microedition::lcdui::Graphics;
using quarn::StringDrawing;
using Style = quarn::Fonts;

namespace {

constexpr char16_t SPACE = u' ';
constexpr int NO_BREAK = -1;
constexpr int INDENT_CONTINUATION_LINES = 0x80;
constexpr int VERTICAL_ANCHORS = Graphics::VCENTER | Graphics::TOP | Graphics::BOTTOM | Graphics::BASELINE;
constexpr int BOX_VERTICAL_ANCHORS = Graphics::VCENTER | Graphics::TOP | Graphics::BASELINE;

// The capacity must be at least the old length, because every old element is copied.
template <class T>
com::tallowmere::memory::ArrayReference<T> grown(com::tallowmere::memory::ArrayReference<T> old,
                                                 int capacity) {
    com::tallowmere::memory::ArrayReference<T> bigger = new com::tallowmere::memory::Array<T>(capacity);
    for (int i = 0; i < old.length(); ++i) bigger[i] = old[i];
    return bigger;
}

} // namespace

FormattedString::FormattedString() : defaultStyle(Style::DEFAULT_STYLE) {}

FormattedString::FormattedString(int width, int height, Text text) : defaultStyle(Style::DEFAULT_STYLE) {
    setText(width, height, text);
}

FormattedString::FormattedString(int width, int height, int fontId, Text text)
    : defaultStyle(Style::DYNAMIC_DEFAULT_STYLE) {
    // The style must carry the font before setText runs, since the layout looks the font up by
    // style number.
    Style::_setDynamicDefaultStyle(fontId, FONT_ALIGNMENT);
    setText(width, height, text);
}

FormattedString::FormattedString(int width, int height, Text text, int lineCapacity, int paragraphCapacity)
    : lineCapacity(lineCapacity), paragraphCapacity(paragraphCapacity), defaultStyle(Style::DEFAULT_STYLE) {
    setText(width, height, text);
}

void FormattedString::setText(int newWidth, int newHeight, Text newText) {
    width = newWidth;
    height = newHeight;
    // Passing the current capacity as the previous one keeps existing arrays, so they are
    // allocated for the first text and reused for later ones.
    _setText(newWidth, newHeight, newText, lineCapacity);
}

int FormattedString::getTextHeight(int width, int height, Text text) {
    // The font overload and drawMultiLineString leave the shared instance on the dynamic style, so
    // the default is put back first.
    _instance->defaultStyle = Style::DEFAULT_STYLE;
    _instance->setText(width, height, text);
    return _instance->textHeight;
}

void FormattedString::layOutWithDynamicStyle(int w, int h, int fontId, int alignment, Text t) {
    defaultStyle = Style::DYNAMIC_DEFAULT_STYLE;
    Style::_setDynamicDefaultStyle(fontId, alignment);
    setText(w, h, t);
}

int FormattedString::getTextHeight(int width, int height, int fontId, Text text) {
    _instance->layOutWithDynamicStyle(width, height, fontId, FONT_ALIGNMENT, text);
    return _instance->textHeight;
}

void FormattedString::drawMultiLineString(Reference<CirrowGraphics> g, int x, int y, int width, int height,
                                          int fontId, Text text, int alignment) {
    _instance->layOutWithDynamicStyle(width, height, fontId, alignment, text);
    _instance->drawString(g, x, y);
}

void FormattedString::drawString(Reference<CirrowGraphics> g, int x, int y) {
    _drawLines(g, x, y, 0, lineCount, UNLIMITED, 0);
}

void FormattedString::drawString(Reference<CirrowGraphics> g, int x, int y, int firstLine, int count) {
    _drawLines(g, x, y, firstLine, count, UNLIMITED, 0);
}

void FormattedString::drawString(Reference<CirrowGraphics> g, int x, int y, int firstLine, int count,
                                 int speakLine, int speakChar) {
    StringDrawing::_resetSpeakCallbackProcessing();
    _drawLines(g, x, y, firstLine, count, speakLine, speakChar);
}

void FormattedString::_setText(int w, int h, Text newText, int previousCapacity) {
    // One object can take many texts, so whatever the former layout left open is cleared; a
    // leftover word style or bottom padding would change the first line.
    wordStyle = -1;
    paragraphStyle = defaultStyle;
    paragraphCount = 0;
    pendingBottomPadding = 0;
    if (lineCapacity != previousCapacity || !lineEnds) _allocateLineDataStructures(lineCapacity);
    text = newText;
    int end = textLength();
    if (end > 0) {
        if (!paragraphs)
            paragraphs = new com::tallowmere::memory::Array<Reference<Paragraph>>(paragraphCapacity);
        _initNextParagraphObject();
    }
    int fontId = Style::getFontId(paragraphStyle);
    int line = 0, start = 0, y = 0;
    for (;;) {
        if (line > 0 && line == lineCapacity - 1) _enlargeLineDataStructures(lineCapacity);
        int maxWidth = w - _getCurrentLeftPadding() - _getCurrentRightPadding();
        int next = _resolveNextLine(maxWidth, h, y, line, start, end, fontId);
        fontId = _getCurrentFont();
        if (next < 0) break;
        start = next;
        // The next top comes from the stored baseline, not from adding a line height, because a
        // line that joined the baseline before it must not push the text down.
        y = lineBaselines[line] + lineDescent;
        ++line;
    }
    lineCount = line;
    // Without a bound the box takes the height of the text, so vertical alignment in _drawLine
    // shifts it by zero.
    if (height == UNBOUNDED) height = textHeight;
}

void FormattedString::_allocateLineDataStructures(int capacity) {
    lineEnds = new com::tallowmere::memory::Array<int16_t>(capacity);
    lineBaselines = new com::tallowmere::memory::Array<int16_t>(capacity);
    lineWidths = new com::tallowmere::memory::Array<int16_t>(capacity);
    lineParagraphs = new com::tallowmere::memory::Array<int16_t>(capacity);
    lineStartStyles = new com::tallowmere::memory::Array<char>(capacity);
}

// The five arrays share the line index and must grow together. lineCapacity is updated here as
// well, since the loop in _setText tests it for the next growth.
int FormattedString::_enlargeLineDataStructures(int capacity) {
    int bigger = 2 * capacity;
    lineEnds = grown(lineEnds, bigger);
    lineBaselines = grown(lineBaselines, bigger);
    lineWidths = grown(lineWidths, bigger);
    lineParagraphs = grown(lineParagraphs, bigger);
    lineStartStyles = grown(lineStartStyles, bigger);
    lineCapacity = bigger;
    return bigger;
}

bool FormattedString::_isHyphenationChar(char16_t unit) {
    return unit == StringDrawing::VISIBLE_HYPHEN || unit == StringDrawing::SOFT_HYPHEN ||
           unit == StringDrawing::ZERO_WIDTH_BREAK;
}

// A line may fill from the left padding up to the box width less the left
// padding and twice the right padding: the layout takes both off the width
// and the line takes the right padding once more.
int FormattedString::_resolveNextLine(int maxWidth, int boxHeight, int y, int line, int start, int end,
                                      int fontId) {
    // Stored before the test, so the last, failing call leaves the bottom of the final line as the
    // text height. A line whose top is exactly at boxHeight is still laid out, and its bottom may
    // pass the box.
    textHeight = y;
    if (start >= end || y > boxHeight) return -1;
    // Taken now because a paragraph end on this line raises paragraphCount, and the line belongs
    // to the paragraph it starts in.
    lineParagraphs[line] = int16_t(paragraphCount - 1);
    lineBreakPending = false;
    int topPadding = _resolveLineVerticalPadding(start);
    // A style character at the start must count before the metrics below are read. The loop meets
    // it again, and _processControlChar then stores it in the paragraph.
    if (StringDrawing::_isParagraphStyleChar(unitAt(start)))
        paragraphStyle = unitAt(start) - StringDrawing::PARAGRAPH_STYLE_BITS;
    bool firstLine = _isFirstLineOfParagraph(start);
    int paragraphFont = Style::getFontId(paragraphStyle);
    // A later line may start inside a word style, so it goes on with the font the last line ended
    // in. The metrics come from the paragraph's font either way.
    Reference<FontData> runningFont = StringDrawing::_fonts[firstLine ? paragraphFont : fontId];
    FontData& font = *StringDrawing::_fonts[paragraphFont];
    int ascent = font.getMarginTop() + font.getBaselineOffset();
    int fontHeight = font.getHeight();
    lineDescent = fontHeight - ascent;
    lineStartStyles[line] = char(wordStyle >= 0 ? wordStyle : paragraphStyle);
    int x0 = Style::getLeftPadding(paragraphStyle);
    if ((Style::getAlignment(paragraphStyle) & INDENT_CONTINUATION_LINES) && !firstLine)
        x0 += Style::getTabSize(paragraphStyle);
    // For a box 100 wide with paddings 4 left and 6 right, maxWidth is 90 and the limit 84, so a
    // line without indent fills from 4 to 84.
    int limit = maxWidth - Style::getRightPadding(paragraphStyle);
    int lineSpacing = Style::getLineSpacing(paragraphStyle);
    // This is also the bottom of the line. With y 20, top padding 3, spacing 2, height 12 and
    // ascent 9, the baseline is 34, the descent 3 and nextTop 37.
    int nextTop = topPadding + y + fontHeight + lineSpacing;

    Reference<CharacterIterator> cursor = new CharacterIterator();
    cursor->initialize(start, x0, 0);
    int breakIndex = NO_BREAK, breakX = NO_BREAK;
    int lineEnd = end, lineWidth = x0, x = x0;
    for (int i = start; i < end && !lineBreakPending; ++i) {
        char16_t unit = unitAt(i);
        int xBefore = cursor->rightEdge;
        StringDrawing::_processCharacter(nullptr, unit, cursor, false, runningFont, paragraphStyle, false,
                                         false, 0);
        x = cursor->rightEdge;
        bool overflows = false;
        if (unit < StringDrawing::FIRST_SPECIAL) {
            overflows = limit < x;
            if (!overflows && unit == SPACE) {
                // The remembered edge lies before the space, so a break here keeps the space among
                // the line's units but out of its width. A space that overflows is left to
                // overflowLineEnd.
                breakIndex = i;
                breakX = xBefore;
            }
        } else if (_isHyphenationChar(unit) && x <= limit && i >= 1 && unitAt(i - 1) != SPACE &&
                   unitAt(i - 1) < StringDrawing::END_WORD_STYLE) {
            breakIndex = i;
            breakX = unit == StringDrawing::ZERO_WIDTH_BREAK ? xBefore : x;
        } else if (unit >= StringDrawing::END_WORD_STYLE) {
            _processControlChar(unit, line, nextTop);
            runningFont = StringDrawing::_fonts[_getCurrentFont()];
        } else {
            overflows = limit < x; // an inline outfit
        }
        if (overflows) {
            lineEnd = overflowLineEnd(i, start, end, xBefore, x, breakIndex, breakX, lineWidth);
            break;
        }
        // This also steps past a mark that sets lineBreakPending, so the mark is the last unit of
        // its line and the next line finds it at start - 1.
        lineEnd = i + 1;
        lineWidth = x;
    }
    lineEnds[line] = int16_t(lineEnd);
    lineWidths[line] = int16_t(lineWidth);
    int baseline = topPadding + y + ascent + lineSpacing;
    // Both widths together must stay below the limit: with limit 100, a line of 50 joins one of
    // 40, but a line of 60 does not.
    if (line > 0 && unitAt(start - 1) == StringDrawing::PARAGRAPH_FLAG &&
        lineWidths[line - 1] + lineWidth < limit)
        shareBaselineWithPreviousLine(line, baseline);
    else
        lineBaselines[line] = int16_t(baseline);
    return lineEnd;
}

// A line takes at least one unit, so a unit wider than the whole line
// stands on a line of its own instead of stalling the layout.
int FormattedString::overflowLineEnd(int i, int start, int end, int xBefore, int x, int breakIndex,
                                     int breakX, int& width) {
    int lineEnd;
    // Spaces at the edge are swallowed by this line: in "ab  cd" with the overflow at index 2,
    // lineEnd becomes 4 and the next line starts at c. The bound end - 1 leaves the final unit of
    // the text for another line, unless the line would then be empty.
    if (unitAt(i) == SPACE) {
        width = xBefore;
        while (i + 1 < end - 1 && unitAt(i + 1) == SPACE) ++i;
        lineEnd = i + 1 < end - 1 ? i + 1 : end - 1;
    } else if (breakIndex != NO_BREAK) {
        // In "one two" with the overflow at w, the break at 3 ends the line at 4 and the width
        // falls back to the edge before the space.
        lineEnd = breakIndex + 1;
        width = breakX;
    } else {
        lineEnd = i;
        width = xBefore;
    }
    if (lineEnd <= start) {
        lineEnd = start + 1;
        width = x;
    }
    return lineEnd;
}

// A line after a paragraph flag that fits beside the line before it stands
// on the same baseline, and everything below moves up by the line saved.
void FormattedString::shareBaselineWithPreviousLine(int line, int baseline) {
    int16_t delta = int16_t(baseline - lineBaselines[line - 1]);
    int paragraph = lineParagraphs[line];
    // With baselines 20 and 34 the paragraph loses 14. A following paragraph exists only if this
    // line also ended the current one; if not, the end mark sets the height later from positions
    // already moved up.
    paragraphs[paragraph]->height = int16_t(paragraphs[paragraph]->height - delta);
    if (paragraph + 1 < paragraphCount)
        paragraphs[paragraph + 1]->y = int16_t(paragraphs[paragraph + 1]->y - delta);
    lineBaselines[line] = lineBaselines[line - 1];
}

int FormattedString::_getCurrentFont() {
    return Style::getFontId(wordStyle >= 0 ? wordStyle : paragraphStyle);
}
int FormattedString::_getCurrentLeftPadding() {
    return Style::getLeftPadding(paragraphStyle);
}
int FormattedString::_getCurrentRightPadding() {
    return Style::getRightPadding(paragraphStyle);
}
int FormattedString::_getCurrentLineSpacing() {
    return Style::getLineSpacing(paragraphStyle);
}

void FormattedString::_processControlChar(char16_t unit, int, int nextTop) {
    if (unit == StringDrawing::END_WORD_STYLE) {
        wordStyle = -1;
    } else if (unit == StringDrawing::PARAGRAPH_FLAG) {
        lineBreakPending = true;
        currentParagraph().flag = 1;
    } else if (unit == StringDrawing::PARAGRAPH_END) {
        lineBreakPending = true;
        // Read while the style of the ending paragraph is still current, as the next step puts the
        // default back. The first line of the next paragraph adds this padding above itself.
        pendingBottomPadding = Style::getBottomPadding(paragraphStyle);
        paragraphStyle = defaultStyle;
        wordStyle = -1;
        Paragraph& ending = currentParagraph();
        ending.height = int16_t(nextTop + pendingBottomPadding - ending.y);
        if (paragraphCount == paragraphCapacity) {
            paragraphs = grown(paragraphs, 2 * paragraphCount);
            paragraphCapacity = paragraphs.length();
        }
        _initNextParagraphObject();
        currentParagraph().y = int16_t(nextTop + pendingBottomPadding);
    } else if (StringDrawing::_isParagraphStyleChar(unit)) {
        paragraphStyle = unit - StringDrawing::PARAGRAPH_STYLE_BITS;
        currentParagraph().style = int8_t(paragraphStyle);
    } else if (StringDrawing::_isWordStyleChar(unit)) {
        wordStyle = unit - StringDrawing::WORD_STYLE_BITS;
    }
}

// Style 7 gives the top padding of a paragraph that names no style, also
// when the layout's default is the dynamic style.
int FormattedString::_resolveLineVerticalPadding(int start) {
    if (!_isFirstLineOfParagraph(start)) return 0;
    char16_t first = unitAt(start);
    int style = StringDrawing::_isParagraphStyleChar(first) ? first - StringDrawing::PARAGRAPH_STYLE_BITS
                                                            : Style::DEFAULT_STYLE;
    return Style::getTopPadding(style) + pendingBottomPadding;
}

bool FormattedString::_isFirstLineOfParagraph(int start) {
    return start == 0 || unitAt(start - 1) == StringDrawing::PARAGRAPH_END;
}

void FormattedString::_initNextParagraphObject() {
    // Paragraph objects of former texts are reused, so reset has to clear their style, flag and
    // position.
    Reference<Paragraph>& slot = paragraphs[paragraphCount];
    if (!slot) slot = new Paragraph();
    slot->reset(defaultStyle);
    ++paragraphCount;
}

void FormattedString::_drawLines(Reference<CirrowGraphics> g, int x, int y, int firstLine, int count,
                                 int speakLine, int speakChar) {
    if (count == 0) return;
    int originY = y - (lineBaselines[firstLine] - lineBaselines[0]);
    int current = lineParagraphs[firstLine];
    auto paintBehind = [&](int paragraph) {
        Paragraph& p = *paragraphs[paragraph];
        if (Style::needsBgPaintCallback(p.style))
            Style::paintParagraphBackground(g, x, originY + p.y, width, p.height, p.style);
    };
    auto paintOver = [&](int paragraph) {
        Paragraph& p = *paragraphs[paragraph];
        if (Style::needsFgPaintCallback(p.style))
            Style::paintParagraphForeground(g, x, originY + p.y, width, p.height, p.style);
    };
    paintBehind(current);
    bool painting = true;
    for (int i = firstLine; i < firstLine + count; ++i) {
        // The earlier value decides the foreground: when the line after speakLine opens a new
        // paragraph, the finished one still gets its foreground, while the new one gets neither
        // foreground nor background.
        bool wasPainting = painting;
        if (i > speakLine) painting = false;
        if (lineParagraphs[i] != current) {
            if (wasPainting) paintOver(current);
            current = lineParagraphs[i];
            if (painting) paintBehind(current);
        }
        Paragraph& p = *paragraphs[current];
        int lineY = originY + lineBaselines[i];
        int drawn = 0;
        if (i <= speakLine) {
            int maxChars = i < speakLine ? UNLIMITED : speakChar;
            drawn = _drawLine(g, x, lineY, p.style, p.flag, i, maxChars, false);
        }
        if (speakLine != UNLIMITED && i >= speakLine)
            _drawLine(g, x + drawn, lineY, p.style, p.flag, i, i == speakLine ? speakChar : UNLIMITED, true);
    }
    if (painting) paintOver(current);
}

int FormattedString::_drawLine(Reference<CirrowGraphics> g, int x, int y, int style, int paragraphFlag,
                               int line, int maxChars, bool speaking) {
    int start = getLineStart(line);
    int length = lineEnds[line] - start;
    int speakIndex = -1;
    if (maxChars != UNLIMITED) {
        if (!speaking)
            length = maxChars;
        else
            speakIndex = start + maxChars;
    }
    int fontId = Style::getFontId(lineStartStyles[line] & 0xFF);
    int align = Style::getAlignment(style);
    int anchor;
    if (!textBoxVerticalAlignment) {
        // With height 100 and text height 40, centring adds 30 and bottom alignment 60. The anchor
        // then trades its vertical bits for BASELINE, because y is a baseline.
        if (align & Graphics::VCENTER) y += (height - textHeight) >> 1;
        if (align & Graphics::BOTTOM) y += height - textHeight;
        anchor = (align & ~VERTICAL_ANCHORS) | Graphics::BASELINE;
    } else {
        anchor = (align & ~BOX_VERTICAL_ANCHORS) | Graphics::BASELINE;
    }
    if (align & Graphics::HCENTER) {
        x += width / 2;
    } else if (align & Graphics::RIGHT) {
        x += width;
    } else {
        bool firstLine = _isFirstLineOfParagraph(start);
        if ((align & INDENT_CONTINUATION_LINES) && !firstLine) x += Style::getTabSize(style);
        // In a flagged paragraph the lines after the first go to the right edge, so the text
        // behind the flag stands opposite the text before it when both share a baseline.
        if (paragraphFlag && !firstLine) {
            x += width;
            anchor |= Graphics::RIGHT;
        } else {
            anchor |= Graphics::LEFT;
        }
    }
    x += Style::getLeftPadding(style);
    int startStyle = lineStartStyles[line] & 0xFF;
    if (speaking)
        return StringDrawing::_handleSpeakCallbacks(g, fontId, startStyle, style, text, start, speakIndex,
                                                    length, x, y, anchor, lineWidths[line]);
    return StringDrawing::_drawSubstring(g, fontId, maxChars == UNLIMITED ? -1 : startStyle, style, text,
                                         start, length, x, y, anchor, lineWidths[line]);
}

} // namespace defaultpkg
