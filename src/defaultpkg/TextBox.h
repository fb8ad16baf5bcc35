#pragma once

#include "defaultpkg/Constants.h"
#include "defaultpkg/FormattedString.h"
#include "defaultpkg/Scrollable.h"

namespace defaultpkg {

// Formatted text in a fixed rectangle: a line box turns whole pages, a pixel
// box scrolls with the finger, a reveal box types each page out. All boxes
// share one layout, since only the current state's box shows text.
class TextBox : public Scrollable {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<TEXT_BOX_CLASS_ID, Scrollable>)

    enum Type : int { TYPE_LINE = 0, TYPE_PIXEL = 1, TYPE_PAGE = 2 };
    enum Control : int { NO_CONTROL = 0, BACKWARD = 1, FORWARD = 4 };
    static constexpr int REVEAL_MS = 30; // one character
    static constexpr int FULL_BOX_SCROLL_MS = 400;
    static constexpr int SHORTEST_SCROLL_MS = 100;
    static constexpr int LAYOUT_CAPACITY = 256;

    explicit TextBox(int type) : _type(type) {}

    void _initTextBox(int64_t element, int64_t forwardArrow, int64_t backwardArrow, int pageCommand);
    void setText(com::tallowmere::memory::Reference<java::lang::String> text);
    void paint(com::tallowmere::memory::Reference<CirrowGraphics> g, int dx, int dy);
    // On the touch device no key ever steers a box: the tick only types.
    void _tick() { _scroll(NO_CONTROL); }
    void nextPage();
    void _scroll(int control);

    int getVisiblePixels() override;
    int getTotalPixels() override;
    int getPositionPixels() override;
    bool canScrollForward() override;
    bool canScrollBackward() override;
    void _notifyPixelScroll(int direction) override;
    int _getPrimaryCommand() override;

    virtual bool isPageFull();
    virtual void _scrollPage(int control);
    virtual void _scrollSpeak(int control);
    virtual void _updateVisibilityOnePage(int control);
    virtual int _getCurrentLineLength();
    virtual bool _processPageBreaks() { return _type == TYPE_PAGE; }
    virtual bool _containsPageBreak(int line);
    virtual bool _startsWithVCenterStyle();
    // A tap on an arrow turns one page when the finger lifts on it.
    virtual void _doArrowScroll(com::tallowmere::memory::Reference<CirrowGraphics> g, int dx, int dy);
    virtual int _getFirstLineYOffset();

    static inline com::tallowmere::memory::Reference<FormattedString> _text;
    static inline int _firstVisibleLine;
    static inline int _visibleLineCount;
    static inline int _currentLine;
    static inline int _currentChar;
    static inline bool __initialized = false;
    static void __clinit() {
        if (__initialized) return;
        __initialized = true;
        _text = nullptr;
    }
    static void __clfinalize() {
        _text = nullptr;
        __initialized = false;
    }

    int _type = TYPE_LINE;
    int _pageCommand = 0;

private:
    static int lineCount() { return _text ? _text->getLineCount() : 0; }
    static int baseline(int line) { return _text->getLineBaselineY(line); }
    static int lineHeight(int line);
    static int lineLength(int line) { return _text->getLineLength(line, _text->getLineStart(line)); }
    void pageForward();
    void pageBackward();
    void drawText(com::tallowmere::memory::Reference<CirrowGraphics> g);
};

} // namespace defaultpkg
