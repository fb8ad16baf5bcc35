/*
 * Moves boundaries between two chains, the live stack and the free pool. Both use the same prev
 * link, so a boundary can be in only one of them at a time.
 */
#include "defaultpkg/LayoutStack.h"

namespace defaultpkg {

LayoutStack::Boundary LayoutStack::_getFreeGraphicBoundary() {
    if (!_freeStackEnd) return new GraphicBoundary();
    Boundary boundary = _freeStackEnd;
    _freeStackEnd = boundary->prev;
    boundary->_reset();
    return boundary;
}

LayoutStack::Boundary LayoutStack::_getFreeGraphicBoundary(int x, int y, int width, int height) {
    Boundary boundary = _getFreeGraphicBoundary();
    boundary->_setAreaAndClip(x, y, width, height);
    return boundary;
}

void LayoutStack::_push(Boundary boundary) {
    boundary->_setPrev(_stackEnd);
    _stackEnd = boundary;
}

// Needs a stack that is not empty. The link below is read first, because returning the boundary to
// the pool overwrites prev.
void LayoutStack::_pop() {
    Boundary top = _stackEnd;
    _stackEnd = top->prev;
    _returnFreeGraphicBoundary(top);
}

void LayoutStack::_returnFreeGraphicBoundary(Boundary boundary) {
    boundary->_setPrev(_freeStackEnd);
    _freeStackEnd = boundary;
}

LayoutStack::Boundary LayoutStack::_duplicateStackTop() {
    Boundary copy = _stackEnd->_duplicate();
    _push(copy);
    return copy;
}

void LayoutStack::_emptyStack() {
    while (_stackEnd) _pop();
}

// Marks are compared whole, not bit by bit: a level marked 1 and then 2 holds 3 and matches
// neither. If no level matches, the stack ends up empty.
void LayoutStack::_popTo(int mark, bool inclusive) {
    while (_stackEnd && _stackEnd->mark != mark) _pop();
    if (inclusive && _stackEnd) _pop();
}

} // namespace defaultpkg
