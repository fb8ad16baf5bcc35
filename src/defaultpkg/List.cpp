/*
 * Keeps a menu's items in a singly linked chain and measures, paints and touch-tests them. A
 * rebuild calls clear or clearButKeepSelection and then addItem for each item; the selected id
 * survives in _pendingSelection, which addItem applies. paint walks the chain once, drawing each
 * row before resolveItemTouch may change the selection or fire the softkey command. The height
 * summed in that walk is what getTotalPixels answers afterwards.
 */
#include "defaultpkg/List.h"

#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

List::Reference<List::ListItem> List::takeFromPool() {
    if (!_pool) return new ListItem();
    Reference<ListItem> item = _pool;
    // The pool is chained through _next as well, so the link must be cut before the item joins the
    // list; link does not clear it for an item added at the end.
    _pool = item->_next;
    item->_next = nullptr;
    return item;
}

// An equal id goes in front of the item already there.
void List::link(Reference<ListItem> item) {
    if (!_first) {
        _first = _last = item;
    } else if (_last->_id < item->_id) {
        _last->_next = item;
        _last = item;
    } else if (_first->_id >= item->_id) {
        item->_next = _first;
        _first = item;
    } else {
        // The last id is at least the new one here, so the search stops before the end of the
        // chain. With ids 1, 3, 5 a new 3 stops at 1 and lands before the old 3.
        Reference<ListItem> before = _first;
        while (before->_next->_id < item->_id) before = before->_next;
        item->_next = before->_next;
        before->_next = item;
    }
    ++_count;
}

void List::addItem(int id, int type, int command, Reference<java::lang::Object> data) {
    Reference<ListItem> item = takeFromPool();
    // Ids are narrowed to a signed byte, so they must lie in -128 to 127 for lookups by id to find
    // them. A command of 200 is stored as -56 and read back as 200 through unsignedCommand.
    item->_id = int8_t(id);
    item->_type = int8_t(type);
    item->_data = data;
    item->_command = int8_t(command);
    item->_selected = false;
    link(item);
    // While a selection is pending, only an item with that id gets selected; if none is added,
    // nothing is selected. The pending id stays in force until setSelectedItem is called.
    if (_pendingSelection >= 0) {
        item->_selected = item->_id == _pendingSelection;
    } else if (!_getSelectedItemObject() && (quarn::ListItems::getNoSoftkeysLayout() & KEEP_SELECTION)) {
        _setInitialSelectedItem();
    }
}

// Exactly the visible items with this id end up selected, so an unknown or hidden id clears the
// selection.
void List::setSelectedItem(int id, bool) {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        item->_selected = item->_type != HIDDEN && item->_id == id;
    _pendingSelection = NONE;
}

int List::getSelectedItem() {
    Reference<ListItem> item = _getSelectedItemObject();
    return item ? item->_id : NONE;
}

int List::getCommand(int id) {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (item->_id == id) return unsignedCommand(*item);
    return CCommands::NONE;
}

bool List::_containsCommand(int command) {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (unsignedCommand(*item) == command) return true;
    return false;
}

void List::clear() {
    for (Reference<ListItem> item = _first; item; item = item->_next) item->_selected = false;
    if (_first) {
        // The whole chain goes in front of the pool in one step. Pooled items keep their _data
        // reference until they are reused.
        _last->_next = _pool;
        _pool = _first;
        _first = _last = nullptr;
        _count = 0;
    }
    _selectionFollowsTouch = true;
    _initDragScrolling();
}

void List::clearButKeepSelection() {
    Reference<ListItem> selected = _getSelectedItemObject();
    // Must be read before clear, which deselects every item. With nothing selected, an earlier
    // pending id stays.
    if (selected) _pendingSelection = selected->_id;
    clear();
}

// Handles scrolling past either end. For a height of 100 and a total of 250, offset -20 leaves 80
// pixels visible, 100 leaves the full 100, and 200 leaves 50.
int List::getVisiblePixels() {
    int o = getScrollOffset();
    if (o < 0) return _height + o;
    if (getTotalPixels() - _height >= o) return _height;
    return getTotalPixels() - o;
}

int List::_getPrimaryCommand() {
    Reference<ListItem> selected = _getSelectedItemObject();
    return selected && selected->_type == ACTIVE ? _selectCommand : CCommands::NONE;
}

List::Reference<List::ListItem> List::_getSelectedItemObject() {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (item->_selected) return item;
    return nullptr;
}

// getTotalPixels calls this only while _totalPixels is negative, as it is at the start; after that
// the stored sum is reused.
int List::_calculateTotalPixels() {
    int total = 0;
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (item->_type != HIDDEN)
            total += quarn::ListItems::_getListItemHeight(item->_id, item->_type, unsignedCommand(*item),
                                                          item->_data, item->_selected);
    _totalPixels = total;
    return total;
}

void List::_setInitialSelectedItem() {
    for (Reference<ListItem> item = _first; item; item = item->_next) {
        if (item->_type == HIDDEN) continue;
        item->_selected = true;
        return;
    }
}

// Items are not resolved while the list is dragged, so a release that ends
// a drag fires nothing.
void List::paint(Reference<CirrowGraphics> g, int dx, int dy) {
    using quarn::Elements;
    bool keep = (quarn::ListItems::getNoSoftkeysLayout() & KEEP_SELECTION) != 0;
    // A drag still under way at a press lost its release to a pause; the
    // press is a new touch.
    if (quarn::MainLoop::isPointerPressed()) _dragging = false;
    bool dragging = isDragging();
    int64_t list = Elements::offsetElement(_element, dx, dy);
    if (getTotalPixels() > _height) {
        ElementScope scope(*g, list);
        _handleDragScroll(g);
    }
    handlePixelScroll();
    int x = Elements::elementX(list), width = Elements::elementWidth(list);
    ElementScope scope(*g, list);
    bool insideList = g->isInsideElement(quarn::MainLoop::px, quarn::MainLoop::py);
    // Read once, after scroll handling, so all rows of a frame share one offset. dy is left out
    // here and added when each row's element is defined.
    int y0 = Elements::elementY(_element) - getScrollOffset();
    int cur = y0;
    for (Reference<ListItem> item = _first; item; item = item->_next) {
        // Done before measuring, because an item's height may depend on whether it is selected.
        if (!keep && dragging) item->_selected = false;
        if (item->_type == HIDDEN) continue;
        int command = unsignedCommand(*item);
        int h = quarn::ListItems::_getListItemHeight(item->_id, item->_type, command, item->_data,
                                                     item->_selected);
        int64_t row = Elements::defineElement(x, cur + dy, width, h);
        ElementScope itemScope(*g, row, CirrowGraphics::CLIP_MOVE_ENCLOSING);
        // The item's painter may set this to report a width narrower than the row; the reset keeps
        // one item's width from reaching the next. In a row at x 10 and 200 wide, a width of 120
        // gives a touch box from 50 to 170.
        item_width_tmp = -1;
        quarn::ListItems::_paintListItem(g, item->_id, item->_type, command, item->_data, item->_selected);
        int64_t touch = row;
        if (item_width_tmp >= 0)
            touch = Elements::defineElement(x + ((width - item_width_tmp) >> 1), cur + dy, item_width_tmp, h);
        if (_arrowScroll == 0 && !dragging) resolveItemTouch(*g, *item, list, touch, keep, insideList);
        cur += h;
    }
    // Comes after the rows, so the frame of the release itself is still resolved under the old
    // setting.
    if (quarn::MainLoop::isPointerReleased()) _selectionFollowsTouch = true;
    // Replaces the stored total with the heights just painted; hidden items add nothing.
    _totalPixels = cur - y0;
}

// Without the keep-selection flag any item under the finger answers once a
// finger went down on the list; with it, only the pressed item, and it fires
// only when it was already selected at the press.
void List::resolveItemTouch(CirrowGraphics& g, ListItem& item, int64_t list, int64_t touch, bool keep,
                            bool insideList) {
    using quarn::MainLoop;
    int u;
    if (keep) {
        u = MainLoop::resolvePointerActions(list, touch, true, false, false, item._selected, true, 0, false);
    } else {
        ElementScope scope(g, touch);
        u = MainLoop::resolvePointerActions(list, touch, true, false, false, true, false, 0, false);
    }
    // The row is already painted, so a change of its selection shows in the next frame.
    if ((u & MainLoop::DRAW_PRESSED) && insideList) {
        if (_selectionFollowsTouch) {
            setSelectedItem(item._id, false);
            // In a list taller than its box only the first item touched is selected; the selection
            // then stays put until a release or clear.
            if (getTotalPixels() > _height) _selectionFollowsTouch = false;
        }
    } else if (!keep) {
        item._selected = false;
    }
    if (item._type == ACTIVE && (u & MainLoop::ACT_NOW) && insideList)
        MainLoop::trigger(MainLoop::getPrimarySoftKeyCommand());
}

} // namespace defaultpkg
