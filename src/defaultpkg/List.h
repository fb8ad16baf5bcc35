#pragma once

#include "defaultpkg/Constants.h"
#include "defaultpkg/Scrollable.h"

namespace defaultpkg {

// The vertical menu list: items kept in ascending id order, measured and
// painted by the game. Cleared items wait in a pool, so rebuilding the list
// on every state entry allocates nothing.
class List : public Scrollable {
public:
    template <class T>
    using Reference = com::tallowmere::memory::Reference<T>;

    GLORP_TYPE_RULE(java::lang::TypeRule<LIST_CLASS_ID, Scrollable>)
    GLORP_FLAG_ONLY_INITIALIZER()

    static constexpr int NONE = -1;
    static constexpr int KEEP_SELECTION = 4; // bit of the state's softkey layout
    enum ItemType : int { ACTIVE = 0, INACTIVE = 1, INACTIVE_OTHER = 2, HIDDEN = 3 };

    class ListItem : public virtual java::lang::Object {
    public:
        GLORP_TYPE_RULE(java::lang::TypeRule<LIST_ITEM_CLASS_ID, java::lang::Object>)
        int8_t _id = 0;
        int8_t _type = 0;
        Reference<java::lang::Object> _data;
        int8_t _command = 0; // compared and returned unsigned
        bool _selected = false;
        Reference<ListItem> _next;
    };

    void _initList(int64_t element, int64_t forwardArrow, int64_t backwardArrow) {
        _initScrollable(element, forwardArrow, backwardArrow);
    }
    void _setSelectCommand(int command) { _selectCommand = command; }
    void addItem(int id, int type, int command, Reference<java::lang::Object> data);
    void setSelectedItem(int id, bool = false);
    int getSelectedItem();
    int getCommand(int id);
    bool _containsCommand(int command);
    void clear();
    void clearButKeepSelection();
    // One frame of touch handling and drawing, moved by (dx, dy) on screen.
    void paint(Reference<CirrowGraphics> g, int dx, int dy);

    int getVisiblePixels() override;
    int getTotalPixels() override { return _totalPixels >= 0 ? _totalPixels : _calculateTotalPixels(); }
    int getPositionPixels() override { return getScrollOffset() > 0 ? getScrollOffset() : 0; }
    // Lists have no scroll arrows.
    bool canScrollForward() override { return false; }
    bool canScrollBackward() override { return false; }
    void _notifyPixelScroll(int) override {}
    int _getPrimaryCommand() override;

    virtual Reference<ListItem> _getSelectedItemObject();
    virtual int _calculateTotalPixels();
    virtual void _setInitialSelectedItem();

    static inline int item_width_tmp;

    int _selectCommand = 0;
    Reference<ListItem> _first;
    Reference<ListItem> _last;
    Reference<ListItem> _pool;
    int _count = 0;
    int _pendingSelection = 0; // so the first build selects item 0
    int _totalPixels = -1;
    bool _selectionFollowsTouch = true;

private:
    static int unsignedCommand(const ListItem& item) { return item._command & 0xFF; }
    Reference<ListItem> takeFromPool();
    void link(Reference<ListItem> item);
    void resolveItemTouch(CirrowGraphics& g, ListItem& item, int64_t list, int64_t touch, bool keep,
                          bool insideList);
};

} // namespace defaultpkg
