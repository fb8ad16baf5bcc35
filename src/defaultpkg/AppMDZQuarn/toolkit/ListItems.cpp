/*
 * Builds the game's text boxes and lists from tables of screen rectangles, then measures and
 * paints list items for whichever state is current. The state picks one of three thin wrappers,
 * and these lead to a single painter that differs only by layout and by whether it records the
 * item's width. The painter works out font and label first, then draws the bar or highlight, then
 * the label on top. initUIList must have run before an item is measured or painted, because both
 * read listItemElements.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"

#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/engine/Persistence.h"
#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Frames.h"
#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg::quarn {

namespace {

// Plain numbers keep the tables below readable; packed turns them into the 64-bit form that
// elements use.
struct Rect {
    int x, y, w, h;
};

// Content is where the text goes; forward and backward are the places of the two paging controls.
// The position in the table is the box number.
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

// Lists are stored by state and not by position, so the order of these rows is free, but each
// state may appear only once or the later row replaces the earlier.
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

// Marks a slot that a layout does without. The two vertical list layouts have it in both bar
// slots, which is why paintListItem asks for a bar only in the layouts below them.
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

// Each call creates all boxes and lists anew, so references taken from an earlier call no longer
// lead to the ones in the arrays.
void ListItems::_initComponentSupport() {
    for (int box = 0; box < CTextBoxes::COUNT; ++box) {
        const BoxRow& row = TEXT_BOXES[box];
        Reference<TextBox> textBox = new TextBox(row.type);
        textBox->_initTextBox(packed(row.content), packed(row.forward), packed(row.backward), PAGE_COMMAND);
        _textBoxes[box] = textBox;
    }
    // Only the three states in the table get a list here.
    for (const ListRow& row : LISTS) {
        Reference<List> list = new List();
        list->_initList(packed(row.content), packed(row.forward), packed(row.backward));
        // Replaces the select command with a marker value in every list.
        list->_setSelectCommand(NO_SELECT_COMMAND);
        _lists[row.state] = list;
    }
}

// The table is written slot by slot but read layout by layout, so the indexes are swapped while
// copying. The array is allocated once and refilled on later calls.
void ListItems::initUIList() {
    if (!listItemElements) listItemElements = newArray<int64_t>(LAYOUT_COUNT, LAYOUT_SLOTS);
    for (int layout = 0; layout < LAYOUT_COUNT; ++layout)
        for (int slot = 0; slot < LAYOUT_SLOTS; ++slot)
            listItemElements[layout][slot] = packed(LAYOUTS[slot][layout]);
}

// States without a list look of their own have items of no height.
int ListItems::_getListItemHeight(int id, int type, int command, Reference<java::lang::Object> data,
                                  bool selected) {
    // Only the state decides the height: 60 for the main menu and 50 for the options and pause
    // lists, taken from the item slot. The other arguments are passed along but not used.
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

void ListItems::_paintListItem(Reference<CirrowGraphics> g, int id, int type, int command,
                               Reference<java::lang::Object> data, bool selected) {
    // The cases must match those in _getListItemHeight, otherwise a list would reserve room for
    // items it doesn't paint, or paint items of no height.
    switch (_currentState) {
    case OPTIONS_LIST:
        paintListItem_OptionsList(g, id, type, command, data, selected);
        break;
    case PAUSE_LIST:
        paintListItem_PauseList(g, id, type, command, data, selected);
        break;
    case MAIN_MENU_LIST:
        paintListItem_MainMenuList(g, id, type, command, data, selected);
        break;
    default:
        break;
    }
}

namespace {

// An item without data gives a null label, which the code after this accepts as an item with no
// text.
Reference<String> labelOf(Reference<java::lang::Object> data) {
    if (!data) return nullptr;
    return static_cast<String*>(data->queryInterface(java::lang::STRING_CLASS_ID));
}

} // namespace

void ListItems::paintListItem_MainMenuList(Reference<CirrowGraphics> g, int id, int type, int command,
                                           Reference<java::lang::Object> data, bool selected) {
    // Only the main menu records the width of its items; the other two lists highlight the whole
    // row.
    paintListItem(g, MAIN_MENU_LAYOUT, id, type, command, labelOf(data), selected, true);
}

void ListItems::paintListItem_OptionsList(Reference<CirrowGraphics> g, int id, int type, int command,
                                          Reference<java::lang::Object> data, bool selected) {
    paintListItem(g, VERTICAL_LIST_LAYOUT, id, type, command, labelOf(data), selected, false);
}

void ListItems::paintListItem_PauseList(Reference<CirrowGraphics> g, int id, int type, int command,
                                        Reference<java::lang::Object> data, bool selected) {
    paintListItem(g, VERTICAL_LIST_LAYOUT, id, type, command, labelOf(data), selected, false);
}

// The inactive types are tested before the selection, so an inactive item keeps its font even when
// it is selected.
int ListItems::listItemFont(int type, bool selected) {
    if (type == List::INACTIVE) return INACTIVE_ITEM_FONT;
    if (type == List::INACTIVE_OTHER) return OTHER_INACTIVE_ITEM_FONT;
    return selected ? SELECTED_ITEM_FONT : ITEM_FONT;
}

// Works out the text in order: a fallback for the more games item, then the on or off word for
// sound items, then the easy mode text, which ignores the label passed in.
Reference<String> ListItems::listItemLabel(int command, Reference<String> label) {
    if ((label == nullptr || label->length() == 0) && command == MORE_GAMES_COMMAND)
        label = Links::gmgSimpleMenuItemLabel;
    if (command == SOUND_COMMAND || command == MUSIC_COMMAND || command == EFFECTS_COMMAND) {
        Reference<java::lang::StringBuffer> b = TagExpansion::initStringBuffer(label);
        // The label holds a place for the status word, and tag 0 is filled with it. For
        // SOUND_COMMAND the inserted text is Levels::EMPTY_STRING.
        TagExpansion::expandTag(b, 0, getVolumeStatusString(command));
        return b->toString();
    }
    if (command == EASY_MODE_COMMAND)
        return TagExpansion::getExpandedString(
            EASY_MODE_LABEL, TagExpansion::loadedText(Persistence::easyMode ? WORD_ON : WORD_OFF));
    // An empty label becomes null, so the painter has one test for items with nothing to write.
    if (label != nullptr && label->length() == 0) return nullptr;
    return label;
}

// Inner parts are given where the first item stands and moved to this one.
void ListItems::paintListItem(Reference<CirrowGraphics> g, int layout, int id, int type, int command,
                              Reference<String> label, bool selected, bool recordWidth) {
    int font = listItemFont(type, selected);
    // This has to come before any measuring, because the bar is as wide as the finished text, with
    // its status word, requires.
    label = listItemLabel(command, label);
    ArrayReference<int64_t> slots = listItemElements[layout];
    int64_t item = slots[ITEM_SLOT];
    // Each call needs a matching exitElement before the next part, so that every part is placed
    // from the same starting element. In the main menu the label slot is at y 120 and the item
    // slot at 108, so a label always sits 12 below the top of its item.
    auto enterInner = [&](int slot) {
        g->enterElement(resolveInnerListElement(item, slots[slot]), CirrowGraphics::CLIP_MOVE_ENCLOSING);
    };
    // Set outside this method for the item being painted; it chooses between the one-line and the
    // taller slots for both bar and label.
    bool multiLine = currentListItemMultiLine;
    if (layout >= VERTICAL_LIST_LAYOUT) {
        enterInner(ITEM_SLOT);
        // Rows in these layouts have no background of their own, so an unselected one shows what
        // is behind it.
        if (selected) Frames::fillWithLightAndShadow(g, SELECTION_YELLOW);
        g->exitElement();
    } else {
        enterInner(multiLine ? BAR_MULTI_LINE_SLOT : BAR_SLOT);
        int w = listItemLabelWidth(font, label);
        // Added to the first bar outfit as an offset. Selection wins over the special bar of the
        // more games item.
        int kind = selected ? 1 : command == MORE_GAMES_COMMAND ? 2 : 0;
        // The id goes in as the flags, of which only the lowest bit is read, so neighbouring items
        // get different end pictures.
        Frames::drawDecoratedBackground2(w, kind, true, id);
        if (selected) {
            // The next screen's frame grows out of the chosen item.
            MenuLook::mainMenu_selectedItem =
                defineElement(g->getElementX() + g->getElementWidth() / 2 - SELECTED_ITEM_WIDTH / 2,
                              g->getElementY(), SELECTED_ITEM_WIDTH, g->getElementHeight());
            Frames::drawDecoratedBackground2(w, kind, true, id);
        }
        g->exitElement();
    }
    if (label != nullptr) {
        enterInner(multiLine ? LABEL_MULTI_LINE_SLOT : LABEL_SLOT);
        int w = g->getElementWidth(), h = g->getElementHeight();
        // The multi-line call gets the whole box to break the text in, the single-line call just
        // the centre point to anchor it to.
        if (multiLine)
            FormattedString::drawMultiLineString(g, 0, 0, w, h, font, label, ANCHOR_CENTRE);
        else
            StringDrawing::_drawString(g, font, label, w >> 1, h >> 1, ANCHOR_CENTRE);
        g->exitElement();
    }
    // Runs for an item without a label too, whose touch width is then the margin alone.
    if (recordWidth) recordListItemWidth(font, label);
}

Reference<String> ListItems::getVolumeStatusString(int command) {
    // A channel that is switched off counts as level 0 whatever its stored level, so music at
    // level 3 but switched off reads as off. Other commands get -1, which keeps them apart from a
    // real level of 0.
    int level = command == MUSIC_COMMAND     ? (Sound::_musicOn ? Sound::_musicVolumeLevel : 0)
                : command == EFFECTS_COMMAND ? (Sound::_effectsOn ? Sound::_effectVolumeLevel : 0)
                                             : -1;
    if (level < 0) return Levels::EMPTY_STRING;
    return TagExpansion::loadedText(level == 0 ? WORD_OFF : WORD_ON);
}

} // namespace defaultpkg::quarn
