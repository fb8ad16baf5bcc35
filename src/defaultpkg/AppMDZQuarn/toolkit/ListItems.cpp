#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"

namespace defaultpkg::quarn {

namespace {

struct Rect {
    int x, y, w, h;
};

struct BoxRow {
    int type;
    Rect content, forward, backward;
};

// The six text boxes, in the order of their numbers.
const BoxRow TEXT_BOXES[] = {
    {TextBox::TYPE_PIXEL, {229, 124, 565, 528}, {489, 654, 50, 46}, {489, 75, 50, 46}},
    {TextBox::TYPE_PIXEL, {90, 248, 844, 404}, {489, 654, 50, 46}, {489, 199, 50, 46}},
    {TextBox::TYPE_LINE, {90, 90, 844, 84}, {960, 106, 26, 50}, {38, 106, 26, 50}},
    {TextBox::TYPE_LINE, {229, 313, 565, 154}, {489, 470, 50, 46}, {489, 264, 50, 46}},
    {TextBox::TYPE_PIXEL, {348, 126, 328, 185}, {485, 325, 54, 55}, {485, 58, 54, 55}},
    {TextBox::TYPE_LINE, {229, 313, 565, 154}, {489, 470, 50, 46}, {489, 264, 50, 46}},
};

struct ListRow {
    int state;
    Rect content, forward, backward;
};

const ListRow LISTS[] = {
    {ListItems::OPTIONS_LIST, {152, 132, 719, 526}, {489, 666, 50, 46}, {489, 64, 50, 46}},
    {ListItems::PAUSE_LIST, {152, 132, 719, 526}, {489, 666, 50, 46}, {489, 64, 50, 46}},
    {ListItems::MAIN_MENU_LIST, {358, 0, 308, 768}, {484, 662, 50, 46}, {488, 60, 50, 46}},
};

int64_t packed(const Rect& r) {
    return Elements::defineElement(r.x, r.y, r.w, r.h);
}

constexpr Rect NONE = {0, 0, 0, 0};

// Slot by slot: the four layouts side by side.
const Rect LAYOUTS[ListItems::LAYOUT_SLOTS][ListItems::LAYOUT_COUNT] = {
    {{358, 0, 308, 768}, {358, 64, 308, 644}, {38, 51, 948, 661}, {38, 194, 948, 512}},
    {NONE, NONE, {139, 90, 745, 596}, {64, 220, 896, 460}},
    {{358, 0, 308, 768}, {358, 112, 308, 544}, {152, 132, 719, 526}, {64, 250, 896, 398}},
    {{358, 108, 308, 60}, {358, 112, 308, 60}, {64, 135, 896, 50}, {64, 250, 896, 50}},
    {{358, 108, 308, 98}, {358, 112, 308, 98}, {64, 135, 896, 92}, {64, 250, 896, 92}},
    {{370, 120, 284, 38}, {412, 124, 200, 38}, {114, 139, 796, 42}, {114, 254, 796, 42}},
    {{370, 120, 284, 76}, {412, 124, 200, 76}, {114, 139, 796, 84}, {114, 254, 796, 84}},
    {{488, 60, 50, 46}, {488, 64, 50, 46}, {489, 64, 50, 46}, {488, 194, 50, 46}},
    {NONE, NONE, {960, 122, 26, 50}, {960, 250, 26, 50}},
    {{484, 662, 50, 46}, {484, 662, 50, 46}, {489, 666, 50, 46}, {488, 660, 50, 46}},
    {NONE, NONE, {38, 122, 26, 50}, {38, 250, 26, 50}},
    {NONE, {358, 116, 54, 54}, {64, 122, 50, 50}, {64, 250, 50, 50}},
    {NONE, {358, 134, 54, 54}, {64, 144, 50, 50}, {64, 272, 50, 50}},
    {{358, 112, 308, 54}, {358, 116, 308, 54}, NONE, NONE},
    {{358, 112, 308, 92}, {358, 116, 308, 92}, NONE, NONE},
    {NONE, NONE, {910, 122, 50, 50}, {910, 250, 50, 50}},
    {NONE, NONE, {910, 144, 50, 50}, {910, 272, 50, 50}},
    {{668, 108, 16, 548}, {668, 112, 16, 544}, {873, 117, 11, 541}, {962, 250, 16, 398}},
};

} // namespace

void ListItems::_initComponentSupport() {
    for (int box = 0; box < CTextBoxes::COUNT; ++box) {
        const BoxRow& row = TEXT_BOXES[box];
        Reference<TextBox> textBox = new TextBox(row.type);
        textBox->_initTextBox(packed(row.content), packed(row.forward), packed(row.backward), PAGE_COMMAND);
        _textBoxes[box] = textBox;
    }
    for (const ListRow& row : LISTS) {
        Reference<List> list = new List();
        list->_initList(packed(row.content), packed(row.forward), packed(row.backward));
        list->_setSelectCommand(NO_SELECT_COMMAND);
        _lists[row.state] = list;
    }
}

void ListItems::initUIList() {
    if (!listItemElements) listItemElements = newArray<int64_t>(LAYOUT_COUNT, LAYOUT_SLOTS);
    for (int layout = 0; layout < LAYOUT_COUNT; ++layout)
        for (int slot = 0; slot < LAYOUT_SLOTS; ++slot)
            listItemElements[layout][slot] = packed(LAYOUTS[slot][layout]);
}

void ListItems::setListItemElements(int layout, std::initializer_list<int64_t> rects) {
    int slot = 0;
    for (int64_t rect : rects) listItemElements[layout][slot++] = rect;
}

// States without a list look of their own have items of no height.
int ListItems::_getListItemHeight(int id, int type, int command, Reference<java::lang::Object> data,
                                  bool selected) {
    switch (_currentState) {
    case OPTIONS_LIST:
        return getListItemHeight_OptionsList(id, type, command, data, selected);
    case PAUSE_LIST:
        return getListItemHeight_PauseList(id, type, command, data, selected);
    case MAIN_MENU_LIST:
        return getListItemHeight_MainMenuList(id, type, command, data, selected);
    default:
        return 0;
    }
}

} // namespace defaultpkg::quarn
