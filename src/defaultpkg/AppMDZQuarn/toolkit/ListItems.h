/*
 * Declares the lists and text boxes together with the numbers that tie them to the rest of the
 * game: states, commands, fonts and slots. Callers go through _getListItemHeight and
 * _paintListItem, which read the current state and pass on to the version for that list. Heights
 * and positions come from listItemElements, so initUIList has to run first.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Widgets.h"

namespace defaultpkg::quarn {

// The game's text boxes and lists, and the layouts their items are measured
// and placed by: four sets of eighteen element rectangles.
struct ListItems : Widgets, StateFlow, Elements {
    // These two sizes shape both the constant table and the array filled from it, so a new layout
    // or slot needs its rectangles added at the same time.
    static constexpr int LAYOUT_COUNT = 4;
    static constexpr int LAYOUT_SLOTS = 18;
    // The frame of the first item. Its height is the item height, and the inner slots are placed
    // relative to it.
    static constexpr int ITEM_SLOT = 3;
    static constexpr int PAGE_COMMAND = CommandNames::NEXT_PAGE;
    // Given to every list as its select command when the lists are set up.
    static constexpr int NO_SELECT_COMMAND = -128;
    // The total added to the label's width, not the amount for each side: a label of 100 gives a
    // touch width of 164.
    static constexpr int ITEM_TOUCH_MARGIN = 64;
    // The values serve twice, as indexes into _lists and as cases compared with _currentState, so
    // they must stay equal to the state numbers.
    enum ListState : int {
        OPTIONS_LIST = StateNames::OPTIONS,
        PAUSE_LIST = StateNames::PAUSE_MENU,
        MAIN_MENU_LIST = StateNames::MAIN_MENU
    };
    // The order counts: paintListItem treats a layout from VERTICAL_LIST_LAYOUT upward as rows
    // with a highlight, and a lower one as bars.
    enum Layout : int { MAIN_MENU_LAYOUT = 0, VERTICAL_LIST_LAYOUT = 2 };
    // Positions in the second index of listItemElements. The bar slots hold real rectangles only
    // in layouts 0 and 1.
    enum Slot : int { LABEL_SLOT = 5, LABEL_MULTI_LINE_SLOT = 6, BAR_SLOT = 13, BAR_MULTI_LINE_SLOT = 14 };
    // The commands whose labels or bars listItemLabel and paintListItem treat specially. Other
    // items show the label they were given.
    enum Command : int {
        SOUND_COMMAND = 27,
        MUSIC_COMMAND = CommandNames::MUSIC,
        EFFECTS_COMMAND = CommandNames::EFFECTS,
        EASY_MODE_COMMAND = CommandNames::EASY_MODE,
        MORE_GAMES_COMMAND = CommandNames::MORE_GAMES
    };
    enum StringId : int {
        EASY_MODE_LABEL = StringNames::EASY_MODE_LABEL,
        WORD_ON = StringNames::WORD_ON,
        WORD_OFF = StringNames::WORD_OFF
    };
    static constexpr int SELECTION_YELLOW = 0xEDE408;
    // Equal to Frames::ZOOM_START, the width at which a zooming box begins, so the two should be
    // changed together.
    static constexpr int SELECTED_ITEM_WIDTH = 82;
    static constexpr int INACTIVE_ITEM_FONT = FontNames::TITLE;
    static constexpr int OTHER_INACTIVE_ITEM_FONT = FontNames::BODY_LIGHT;
    static constexpr int ITEM_FONT = FontNames::BUTTON;
    static constexpr int SELECTED_ITEM_FONT = FontNames::BUTTON_PRESSED;

    static void _initComponentSupport();
    static void initUIList();
    // The top byte of the current state's component word.
    static int getNoSoftkeysLayout() { return (stateComponent(_currentState) >> 24) & 0xFF; }
    static int _getListItemHeight(int id, int type, int command, Reference<java::lang::Object> data,
                                  bool selected);
    // The arguments are there to match the other height methods; each item of a list has the same
    // height.
    static int getListItemHeight_MainMenuList(int, int, int, Reference<java::lang::Object>, bool) {
        return itemHeight(MAIN_MENU_LAYOUT);
    }
    static int getListItemHeight_OptionsList(int, int, int, Reference<java::lang::Object>, bool) {
        return itemHeight(VERTICAL_LIST_LAYOUT);
    }
    static int getListItemHeight_PauseList(int, int, int, Reference<java::lang::Object>, bool) {
        return itemHeight(VERTICAL_LIST_LAYOUT);
    }

    // An item may have no label at all; it then measures 0 and shows none.
    static int listItemLabelWidth(int font, Reference<String> label) {
        return label == nullptr ? 0 : StringDrawing::stringWidth(font, label);
    }
    // Narrows the item's touch area to its label and a margin.
    static void recordListItemWidth(int font, Reference<String> label) {
        // One shared field holds the width, so it describes only the item recorded last.
        List::item_width_tmp = listItemLabelWidth(font, label) + ITEM_TOUCH_MARGIN;
    }

    static void _paintListItem(Reference<CirrowGraphics> g, int id, int type, int command,
                               Reference<java::lang::Object> data, bool selected);
    static void paintListItem_MainMenuList(Reference<CirrowGraphics> g, int id, int type, int command,
                                           Reference<java::lang::Object> data, bool selected);
    static void paintListItem_OptionsList(Reference<CirrowGraphics> g, int id, int type, int command,
                                          Reference<java::lang::Object> data, bool selected);
    static void paintListItem_PauseList(Reference<CirrowGraphics> g, int id, int type, int command,
                                        Reference<java::lang::Object> data, bool selected);
    static void paintListItem(Reference<CirrowGraphics> g, int layout, int id, int type, int command,
                              Reference<String> label, bool selected, bool recordWidth);
    // The label an item shows: menu items with a setting carry its state.
    static Reference<String> listItemLabel(int command, Reference<String> label);
    // The type decides first; selection matters only for items that are not inactive.
    static int listItemFont(int type, bool selected);
    // Gives only the word for on or off, never the level itself.
    static Reference<String> getVolumeStatusString(int command);

private:
    // Uses the one-line item slot even when the item being measured has several lines.
    static int itemHeight(int layout) { return elementHeight(listItemElements[layout][ITEM_SLOT]); }
};

} // namespace defaultpkg::quarn
