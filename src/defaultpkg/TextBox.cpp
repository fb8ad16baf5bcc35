/*
 * Shows a window of lines, _firstVisibleLine and _visibleLineCount, from one shared layout, and
 * moves it according to _type. Line and reveal boxes move it by whole pages; a pixel box moves the
 * offset held in Scrollable, whose handlePixelScroll calls _notifyPixelScroll to let the window
 * follow. Window and typing position are static, so a box has to call setText before it shows its
 * text, which also lays the text out to its own width.
 */
#include "defaultpkg/TextBox.h"

#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Boxes.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/CirrowGraphics.h"

#include <algorithm>
#include <cstdlib>

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using quarn::MainLoop;
using quarn::StringDrawing;

namespace {

constexpr int VERTICAL_CENTRE = 2;

} // namespace

// The first line's height is its baseline.
int TextBox::lineHeight(int line) {
    // Baselines 12, 28 and 44 give heights 12, 16 and 16. A line that shares the baseline of the
    // one before it has height 0 and takes no room on a page.
    return std::abs(baseline(line) - (line > 0 ? baseline(line - 1) : 0));
}

void TextBox::_initTextBox(int64_t element, int64_t forwardArrow, int64_t backwardArrow, int pageCommand) {
    _initScrollable(element, forwardArrow, backwardArrow);
    _pageCommand = pageCommand;
}

void TextBox::setText(Reference<java::lang::String> text) {
    _initDragScrolling();
    if (!_text) {
        _text =
            new FormattedString(_width, FormattedString::UNBOUNDED, text, LAYOUT_CAPACITY, LAYOUT_CAPACITY);
        _text->_setTextBoxVerticalAlignment(true);
    } else {
        _text->setText(_width, FormattedString::UNBOUNDED, text);
    }
    // Must precede the paging call below: pageForward starts at the sum of the first two, so old
    // values would open the new text somewhere in its middle.
    _firstVisibleLine = _visibleLineCount = _currentLine = _currentChar = 0;
    _arrowScroll = 0;
    setScrollOffset(0);
    _updateVisibilityOnePage(FORWARD);
}

int TextBox::getTotalPixels() {
    return _text ? _text->getTextHeight() : 0;
}

int TextBox::getPositionPixels() {
    if (_type == TYPE_PIXEL) return std::max(0, getScrollOffset());
    return lineCount() == 0 ? 0 : baseline(_firstVisibleLine) - baseline(0);
}

int TextBox::getVisiblePixels() {
    int total = getTotalPixels();
    if (_type == TYPE_PIXEL) {
        // With a height of 100 and a total of 250, offset -20 leaves 80 pixels of text in view,
        // offset 150 the full 100 and offset 180 only 70.
        int o = getScrollOffset();
        if (o < 0) return _height + o;
        return total - _height >= o ? _height : total - o;
    }
    if (_firstVisibleLine == 0 && _visibleLineCount == lineCount()) return total;
    return std::min(total - getPositionPixels(), _height);
}

bool TextBox::canScrollForward() {
    if (_type == TYPE_PIXEL) return getScrollOffset() < getTotalPixels() - _height;
    return _firstVisibleLine + _visibleLineCount < lineCount();
}

bool TextBox::canScrollBackward() {
    if (_type == TYPE_PIXEL) return getScrollOffset() > 0;
    // A reveal box answers false even on a later page: its pages only go forward.
    return _type == TYPE_LINE && _firstVisibleLine > 0;
}

int TextBox::_getPrimaryCommand() {
    // isPageFull is true for line and pixel boxes, so there only text further down keeps the
    // command. A reveal box keeps it on its last page too, until that is typed out.
    return canScrollForward() || !isPageFull() ? _pageCommand : CCommands::NONE;
}

// A reveal box without lines has nothing left to type.
bool TextBox::isPageFull() {
    if (_type != TYPE_PAGE || lineCount() == 0) return true;
    return _currentLine == _firstVisibleLine + _visibleLineCount - 1 &&
           _currentChar >= _getCurrentLineLength();
}

int TextBox::_getCurrentLineLength() {
    return _currentLine < lineCount() ? lineLength(_currentLine) : 0;
}

bool TextBox::_containsPageBreak(int line) {
    // Tests the last character but one: start 40 and length 10 give index 48. A first line shorter
    // than 2 gives a negative index, which counts as no break.
    int index = _text->getLineStart(line) + _text->getLineLength(line, _text->getLineStart(line)) - 2;
    return index >= 0 && _text->getText()->charAt(index) == StringDrawing::PAGE_BREAK;
}

bool TextBox::_startsWithVCenterStyle() {
    if (lineCount() == 0) return false;
    char16_t first = _text->getText()->charAt(0);
    int style = StringDrawing::_isParagraphStyleChar(first) ? first - StringDrawing::PARAGRAPH_STYLE_BITS
                                                            : StringDrawing::DEFAULT_STYLE;
    return (StringDrawing::getAlignment(style) & VERTICAL_CENTRE) != 0;
}

int TextBox::_getFirstLineYOffset() {
    if (lineCount() == 0) return 0;
    // The font is that of the window's first line, so the offset can differ from page to page.
    // Margin 2, baseline offset 14, no padding and a first baseline of 12 give 4.
    FontData& font =
        *StringDrawing::getFont(StringDrawing::getFontId(_text->getLineParagraphStyle(_firstVisibleLine)));
    return font.getMarginTop() + font.getBaselineOffset() +
           _text->_resolveLineVerticalPadding(_text->getLineStart(_firstVisibleLine)) - baseline(0);
}

void TextBox::_updateVisibilityOnePage(int control) {
    if (control == FORWARD)
        pageForward();
    else if (control == BACKWARD)
        pageBackward();
    // Restarts the typing clock, so time spent on the page before does not count as characters due
    // on this one.
    _actionTime = MainLoop::getGlobalTime();
}

// A forward page keeps a line that fills it exactly. A line taller than the
// box is a page of its own, or the pages would stop there for ever.
void TextBox::pageForward() {
    int n = lineCount();
    int first = _firstVisibleLine + _visibleLineCount;
    int line = _visibleLineCount <= 0 ? 0 : first;
    int filled = 0;
    while (filled < _height && line < n) {
        filled += lineHeight(line);
        if (_processPageBreaks() && line < n - 1 && _containsPageBreak(line)) {
            if (filled < _height) ++line;
            break;
        }
        ++line;
    }
    _firstVisibleLine = first;
    // Without page breaks, lines of 16 in a box of 40 end the loop at 48 with three lines taken;
    // the third is left for the next page. A pixel box keeps it, since its upper part is in view.
    if (_type != TYPE_PIXEL && filled > _height) --line;
    _visibleLineCount = std::min(n, line - first);
    if (_visibleLineCount < 1 && first < n) _visibleLineCount = 1;
}

// A backward page leaves out the line that made it full, even one that fits
// exactly.
void TextBox::pageBackward() {
    int n = lineCount();
    int oldFirst = _firstVisibleLine;
    int line = _visibleLineCount <= 0 ? 0 : _firstVisibleLine - 1;
    int filled = 0;
    while (filled < _height) {
        if (line < 0) break;
        if (_processPageBreaks() && line < _firstVisibleLine - 1 && _containsPageBreak(line)) break;
        if (line >= n) break;
        filled += lineHeight(line);
        --line;
    }
    int k = filled >= _height ? 2 : 1;
    _visibleLineCount = _firstVisibleLine - line - k;
    _firstVisibleLine = std::max(0, line + k);
    // A single line as tall as the box makes the count 0; the window then steps back by just that
    // line.
    if (_visibleLineCount < 1 && oldFirst > 0) {
        _firstVisibleLine = oldFirst - 1;
        _visibleLineCount = 1;
    }
}

void TextBox::_notifyPixelScroll(int direction) {
    int n = lineCount();
    if (n == 0) return;
    int o = getScrollOffset();
    int bottom = o + _height;
    if (direction < 0) {
        while (_firstVisibleLine > 0 && baseline(_firstVisibleLine) > o) --_firstVisibleLine;
        // The last line goes only once the line before it has its baseline below the box.
        while (_firstVisibleLine + _visibleLineCount > 1 &&
               baseline(_firstVisibleLine + _visibleLineCount - 2) > bottom)
            --_visibleLineCount;
    } else {
        while (_firstVisibleLine < n - 1 && baseline(_firstVisibleLine + 1) < o) ++_firstVisibleLine;
    }
    for (int end = _firstVisibleLine + _visibleLineCount; end < n;
         end = _firstVisibleLine + _visibleLineCount) {
        if (end > 0 && baseline(end - 1) >= bottom) {
            if (baseline(end - 1) == baseline(end)) ++_visibleLineCount; // a line on the same baseline
            break;
        }
        ++_visibleLineCount;
    }
    _visibleLineCount = std::min(_visibleLineCount, n - _firstVisibleLine);
}

// The scan starts from the last line shown, never past the last line.
void TextBox::nextPage() {
    int n = lineCount();
    if (n == 0) return;
    if (_type != TYPE_PIXEL) {
        // A call during typing completes the page; the next call turns it.
        if (isPageFull()) {
            _updateVisibilityOnePage(FORWARD);
        } else {
            _currentLine = _firstVisibleLine + _visibleLineCount - 1;
            _currentChar = _getCurrentLineLength();
        }
        return;
    }
    int o = getScrollOffset();
    int line = std::min(_firstVisibleLine + _visibleLineCount, n - 1);
    while (line > 0 && baseline(line) > o + _height) --line;
    int next = std::min(line + 1, n - 1);
    FontData& font = *StringDrawing::getFont(StringDrawing::getFontId(_text->getLineParagraphStyle(next)));
    // Brings the top of that line to the top of the box: baseline 180, margin 2, baseline offset
    // 12 and scroll offset 40 give 126.
    int distance = baseline(next) - font.getMarginTop() - font.getBaselineOffset() - o;
    int total = getTotalPixels();
    if (o + distance > total - _height) distance = total - o - _height;
    // In a box 200 high, 100 pixels take 200 ms, while 20 pixels are raised from 40 to 100 ms. The
    // minimum also keeps the duration above 0, and Scrollable::ease divides by it.
    scrollPixels(distance, std::max(distance * FULL_BOX_SCROLL_MS / _height, SHORTEST_SCROLL_MS));
}

void TextBox::_scroll(int control) {
    switch (_type) {
    case TYPE_LINE:
        _scrollPage(control == BACKWARD && canScrollBackward() ? BACKWARD
                    : control == FORWARD && canScrollForward() ? FORWARD
                                                               : NO_CONTROL);
        break;
    case TYPE_PIXEL:
        if (control == FORWARD && canScrollForward()) acceleratePixelScroll(1.0f);
        if (control == BACKWARD && canScrollBackward()) acceleratePixelScroll(-1.0f);
        break;
    default:
        _scrollSpeak(control);
        break;
    }
}

void TextBox::_scrollPage(int control) {
    if (control == FORWARD || control == BACKWARD) _updateVisibilityOnePage(control);
}

// Characters due since the last step are all shown at once, so typing keeps
// its pace when ticks come late.
void TextBox::_scrollSpeak(int control) {
    if (control == FORWARD && (canScrollForward() || !isPageFull())) {
        nextPage();
        return;
    }
    if (isPageFull()) return;
    int length = _getCurrentLineLength();
    if (_currentChar < length) {
        int now = MainLoop::getGlobalTime();
        int due = (now - _actionTime) / REVEAL_MS;
        _currentChar = std::min(_currentChar + due, length);
        // Moves only when a character was due. Otherwise calls less than REVEAL_MS apart would
        // restart the wait each time and nothing would be typed.
        if (due > 0) _actionTime = now;
    } else {
        // After a page turn the position still stands at the end of the old page, so this step
        // also leads to the first line of the new one.
        _currentChar = 0;
        ++_currentLine;
    }
    // A last page that has just filled up changes _getPrimaryCommand to NONE.
    if (isPageFull()) MainLoop::refreshCommands();
    MainLoop::requestFullRepaint();
}

void TextBox::_doArrowScroll(Reference<CirrowGraphics> g, int dx, int dy) {
    // Set by _handleArrowScroll earlier in the same paint.
    int held = _arrowScroll;
    {
        ElementScope scope(*g, quarn::Elements::offsetElement(_backwardArrow, dx, dy));
        bool pressed = held == -1;
        if (MainLoop::isPointerReleased() && canScrollBackward() && pressed) _scroll(BACKWARD);
        quarn::Boxes::_paintTextBoxBackwardArrow(g, pressed, !pressed && !canScrollBackward());
    }
    ElementScope scope(*g, quarn::Elements::offsetElement(_forwardArrow, dx, dy));
    bool pressed = held == 1;
    if (MainLoop::isPointerReleased() && canScrollForward() && pressed) _scroll(FORWARD);
    quarn::Boxes::_paintTextBoxForwardArrow(g, pressed, !pressed && !canScrollForward());
}

void TextBox::paint(Reference<CirrowGraphics> g, int dx, int dy) {
    int64_t element = quarn::Elements::offsetElement(_element, dx, dy);
    if (_type == TYPE_PIXEL) {
        {
            ElementScope scope(*g, element);
            _handleDragScroll(g);
        }
        // Follows the drag handling, which sets the velocity that this step uses up.
        handlePixelScroll();
    } else if (_type == TYPE_LINE) {
        _handleArrowScroll(g, dx, dy);
    }
    {
        ElementScope scope(*g, element);
        drawText(g);
    }
    // Runs after the text is drawn, so a page turned here appears with the next paint.
    if (_type == TYPE_LINE) _doArrowScroll(g, dx, dy);
}

void TextBox::drawText(Reference<CirrowGraphics> g) {
    // Also covers a null _text, which baseline would dereference.
    if (lineCount() == 0) return;
    int y0 = 0;
    // Text 40 high in a box of 100 starts 30 lower.
    if (_firstVisibleLine == 0 && !canScrollForward() && _startsWithVCenterStyle())
        y0 = (_height - _text->getTextHeight()) >> 1;
    if (_type == TYPE_PIXEL) {
        int y = baseline(_firstVisibleLine) + y0 - baseline(0) - getScrollOffset();
        _text->drawString(g, 0, y, _firstVisibleLine, _visibleLineCount);
        return;
    }
    int y = _getFirstLineYOffset() + y0;
    if (_type == TYPE_PAGE && !isPageFull())
        _text->drawString(g, 0, y, _firstVisibleLine, _visibleLineCount, _currentLine, _currentChar);
    else
        _text->drawString(g, 0, y, _firstVisibleLine, _visibleLineCount);
}

} // namespace defaultpkg
