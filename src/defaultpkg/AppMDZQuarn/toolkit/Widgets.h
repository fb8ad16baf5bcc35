#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "defaultpkg/Constants.h"
#include "defaultpkg/List.h"
#include "defaultpkg/TextBox.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Text boxes, lists and paged texts.
struct Widgets {
    static inline Reference<TextBox> _textBox; // the current state's
    static inline Reference<List> _list;       // the current state's
    static inline ArrayReference<Reference<TextBox>> _textBoxes;
    static inline ArrayReference<Reference<List>> _lists; // by state

    static inline int selectedPage;
    static inline int selectedPagePrev;
    static inline Array2<int64_t> listItemElements; // per list, element rectangles of its items' parts
    static inline int listItemsOffset;
    static inline int lastSelectedListIndex;
    static inline bool currentListItemMultiLine;

    static void startWidgets();
    static void startLists();
    static void releaseHandles() { setNull(_textBox, _list, _textBoxes, _lists, listItemElements); }
};

} // namespace defaultpkg::quarn
