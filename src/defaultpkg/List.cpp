#include "defaultpkg/List.h"

#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"

namespace defaultpkg {

List::Reference<List::ListItem> List::takeFromPool() {
    if (!_pool) return new ListItem();
    Reference<ListItem> item = _pool;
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
        Reference<ListItem> before = _first;
        while (before->_next->_id < item->_id) before = before->_next;
        item->_next = before->_next;
        before->_next = item;
    }
    ++_count;
}

void List::addItem(int id, int type, int command, Reference<java::lang::Object> data) {
    Reference<ListItem> item = takeFromPool();
    item->_id = int8_t(id);
    item->_type = int8_t(type);
    item->_data = data;
    item->_command = int8_t(command);
    item->_selected = false;
    link(item);
    if (_pendingSelection >= 0) {
        item->_selected = item->_id == _pendingSelection;
    } else if (!_getSelectedItemObject() && (quarn::ListItems::getNoSoftkeysLayout() & KEEP_SELECTION)) {
        _setInitialSelectedItem();
    }
}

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
    return NO_COMMAND;
}

bool List::_containsCommand(int command) {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (unsignedCommand(*item) == command) return true;
    return false;
}

void List::clear() {
    for (Reference<ListItem> item = _first; item; item = item->_next) item->_selected = false;
    if (_first) {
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
    if (selected) _pendingSelection = selected->_id;
    clear();
}

int List::getVisiblePixels() {
    int o = getScrollOffset();
    if (o < 0) return _height + o;
    if (getTotalPixels() - _height >= o) return _height;
    return getTotalPixels() - o;
}

int List::_getPrimaryCommand() {
    Reference<ListItem> selected = _getSelectedItemObject();
    return selected && selected->_type == ACTIVE ? _selectCommand : NO_COMMAND;
}

List::Reference<List::ListItem> List::_getSelectedItemObject() {
    for (Reference<ListItem> item = _first; item; item = item->_next)
        if (item->_selected) return item;
    return nullptr;
}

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

} // namespace defaultpkg
