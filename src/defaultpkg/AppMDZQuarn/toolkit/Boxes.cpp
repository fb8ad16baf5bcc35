/*
 * Paints text boxes and list boxes in layers and decides when their scroll arrows show. What is
 * shown comes from shared state, namely the current state's component entry, the text box table
 * and the current list, so those must be set before a screen paints. A text box goes down as
 * track, frame, thumb and text, a list as frame, items and indicator. Both kinds end in one
 * indicator routine, which scales pixel totals to a thumb and draws nothing when the content fits.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Boxes.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"

#include <algorithm>
#include <iterator>

namespace defaultpkg::quarn {

namespace {

using S = StateNames;

// Only state 92 has no name: nothing enters it or paints it.
constexpr int ARROW_STATES[] = {S::ABOUT,
                                S::ABOUT_PAGE_TURN,
                                S::MORE_GAMES_QUESTION,
                                S::MORE_GAMES_NOTICE,
                                S::MORE_GAMES_QUESTION_2,
                                S::CHOICE_CONFIRM_OUT,
                                S::CHOICE_HELP_OUT,
                                S::CHOICE_CONFIRM_IN,
                                S::CHOICE_HELP_IN,
                                S::CHOICE_HELP,
                                S::CHOICE_CONFIRM,
                                S::CHOICE_FIRST_VOICE_OUT,
                                S::CHOICE_SECOND_VOICE_IN,
                                S::CHOICE_SECOND_VOICE,
                                S::BUILDING_COMMENT,
                                S::BUILDING_COMMENT_OUT,
                                S::SECOND_COMMENT_IN,
                                S::COMMENT_AT_REST,
                                S::RANKING_COMMENT,
                                S::ABANDON_QUESTION,
                                S::FAILURE_QUESTION,
                                S::COMMENT_TO_RANKS,
                                S::EASY_MODE_NO_RANKS,
                                S::HELP,
                                S::HELP_PAGE_TURN,
                                S::RESET_QUESTION,
                                S::EASY_MODE_FADE_IN,
                                S::EASY_MODE_EXPLAINED,
                                S::EASY_MODE_OUT,
                                S::RESTART_QUESTION,
                                S::RESTARTING,
                                S::QUIT_QUESTION,
                                92,
                                S::CHOICE_TO_GAME,
                                S::SETTINGS_NOT_SAVED,
                                S::QUITTING,
                                S::GIVING_UP,
                                S::PROGRESS_NOT_SAVED};

CirrowGraphics& facade() {
    return *Application::graphics;
}

// The first slot where the box is found decides, and only slots 3 and 5 count as highlighted. A
// null box, or one that is in no slot, is plain.
bool isHighlighted(Reference<TextBox> box) {
    if (!box) return false;
    for (int i = 0; i < Widgets::_textBoxes.length(); ++i)
        if (Widgets::_textBoxes[i] == box)
            return std::find(std::begin(Boxes::HIGHLIGHTED_BOXES), std::end(Boxes::HIGHLIGHTED_BOXES), i) !=
                   std::end(Boxes::HIGHLIGHTED_BOXES);
    return false;
}

} // namespace

// The state alone decides; whether the text is long enough to scroll plays no part.
bool Boxes::showsTextBoxArrows(int state) {
    return std::find(std::begin(ARROW_STATES), std::end(ARROW_STATES), state) != std::end(ARROW_STATES);
}

// The track goes under the frame and the thumb over it; while the text
// slides sideways there is no indicator at all.
void Boxes::paintTextBox(int theme, Reference<TextBox> box, int64_t rect, int dx, int dy, int slide, bool) {
    if (box && slide == 0) paintScrollIndicator(box, INDICATOR_DX, dy, false, true, false);
    paintTextBoxBackground(theme, isHighlighted(box), false, rect, dx, dy, NO_ANIMATION, 0, -1);
    // With no box the frame is still painted, without highlight; only the indicator and the text
    // are left out.
    if (!box) return;
    if (slide == 0) {
        paintScrollIndicator(box, INDICATOR_DX, dy, false, false, true);
        box->paint(Application::graphics, dx, dy);
        return;
    }
    CirrowGraphics& g = facade();
    ClipScope clip(g);
    int64_t content = box->_element;
    // Sliding text is cut to the box's content element, so the part that slide pushes sideways
    // does not run over the frame.
    g.clipRect(elementX(content), elementY(content), elementWidth(content), elementHeight(content));
    box->paint(Application::graphics, dx + slide, dy);
}

void Boxes::paintTextBox(int theme, int64_t rect, int64_t, int64_t, int slide) {
    int entry = stateComponent(_currentState);
    Reference<TextBox> box;
    // Byte 0 of the entry is the kind of component and byte 1 its slot in the table. For another
    // kind the box stays null and just the frame is painted.
    if (byteOf(entry, 0) == TEXT_BOX_COMPONENT) box = _textBoxes[byteOf(entry, 1)];
    paintTextBox(theme, box, rect, 0, 0, slide, false);
}

// Slot 5 is also a highlighted slot, so the alert gets the highlighted frame unless its box is
// found in an earlier slot first.
void Boxes::paintPlatformAlertBox(int theme) {
    paintTextBox(theme, _textBoxes[ALERT_TEXT_BOX], ALERT_BOX, 0, 0, 0, false);
}

void Boxes::paintListBoxBackground(int layout, int theme) {
    // Layouts below this one have no frame; the same split decides in listTop which lists may be
    // centred.
    if (layout < VERTICAL_LIST_LAYOUT) return;
    int64_t frame = listItemElements[layout][FRAME_SLOT];
    ElementScope scope(facade(), frame);
    paintTextBoxBackground(theme, false, false, frame, 0, 0, NO_ANIMATION, 0, -1);
}

// The main menu's lists stand centred when they are shorter than their area.
void Boxes::paintListBox(int theme, int layout, int itemsOffset) {
    if (!_list) return;
    ArrayReference<int64_t> slots = listItemElements[layout];
    // Adds the centring shift alone. With a visible area 300 high at y 200 and 180 pixels of
    // items, listTop gives 260, so 60 is added; a list that fills its area adds 0.
    itemsOffset += listTop(layout) - elementY(slots[VISIBLE_SLOT]);
    // Stored with the centring already in it, so code that reads it must not add the shift again.
    listItemsOffset = itemsOffset;
    CirrowGraphics& g = facade();
    {
        // The block ends this scope before the list paints, so the items are not placed relative
        // to the box element.
        ElementScope scope(g, slots[BOX_SLOT], 0, itemsOffset);
        paintListBoxBackground(layout, theme);
    }
    _list->paint(Application::graphics, 0, itemsOffset);
    ElementScope scope(g, slots[INDICATOR_SLOT], 0, itemsOffset);
    paintScrollIndicator(_list, slots[INDICATOR_SLOT], false, false, 0, true, true, false);
}

int Boxes::listTop(int layout) {
    int64_t visible = listItemElements[layout][VISIBLE_SLOT];
    if (!_list || layout >= VERTICAL_LIST_LAYOUT) return elementY(visible);
    // A list taller than its area gives a negative remainder, which max turns into 0, so it starts
    // at the top of the area and not above it.
    return elementY(visible) + (max(0, elementHeight(visible) - _list->getTotalPixels()) >> 1);
}

bool Boxes::paintScrollIndicator(Reference<Scrollable> s, int64_t rect, bool horizontal, bool, int,
                                 bool track, bool thumb, bool) {
    int total = s->getTotalPixels(), visible = s->getVisiblePixels(), position = s->getPositionPixels();
    // Past this line total is greater than visible, so the thumb comes out shorter than its track
    // and, for a visible size of zero or more, the divisions below never divide by zero.
    if (total <= visible) return true;
    // The alpha sits in the top byte, 0xBB giving 0xBB000000, and is shifted unsigned because that
    // value does not fit a signed int. One alpha serves the whole call: a thumb drawn together
    // with its track gets 0xBB, a thumb drawn alone 0x88.
    int alphaWord = int(uint32_t(track ? TRACK_ALPHA : THUMB_ALPHA) << 24);
    CirrowGraphics& g = facade();
    if (track) {
        ElementScope scope(g, rect);
        drawDecoratedBackground(alphaWord, TRACK_STYLE, false, false);
    }
    if (thumb) {
        int x = elementX(rect), y = elementY(rect), w = elementWidth(rect), h = elementHeight(rect);
        if (horizontal) {
            x += w * position / total;
            w = w * visible / total;
        } else {
            // The start must be worked out before h is cut down to the thumb's height. With h 200,
            // total 1000, visible 250 and position 500 the thumb starts 100 down and is 50 high.
            // Dividing before multiplying would round both to 0.
            y += h * position / total;
            h = h * visible / total;
        }
        ElementScope scope(g, defineElement(x, y, w, h));
        drawDecoratedBackground(alphaWord, THUMB_STYLE, false, false);
    }
    return false;
}

// Places the strip right of the content and centres it on the content's height. Content at 100, 50
// sized 400 by 200 with dx 60 gives a narrow strip at x 563, y 60, 8 wide and 180 high.
void Boxes::paintScrollIndicator(Reference<TextBox> box, int dx, int dy, bool wide, bool track, bool thumb) {
    int64_t content = box->_element;
    int cx = elementX(content), cy = elementY(content), cw = elementWidth(content),
        ch = elementHeight(content);
    int width = wide ? WIDE_INDICATOR_WIDTH : NARROW_INDICATOR_WIDTH;
    int height = wide ? ch * WIDE_INDICATOR_PERCENT / 100 : ch - NARROW_INDICATOR_SHORTER;
    int x = cx + dx + cw + (wide ? WIDE_INDICATOR_GAP : NARROW_INDICATOR_GAP);
    int y = cy + dy + (ch - height) / 2;
    paintScrollIndicator(box, defineElement(x, y, width, height), false, false, 0, track, thumb, false);
}

// Page arrows always show; the list's own arrows only where it can scroll.
void Boxes::drawListScrollArrow(bool pressed, int direction) {
    // The order of the tests matters: left and right are settled before _list is touched, so page
    // arrows can be drawn on a screen with no list, while up and down need one.
    bool shown = direction == RIGHT || direction == LEFT || (direction == UP && _list->canScrollBackward()) ||
                 (direction == DOWN && _list->canScrollForward());
    if (shown) drawArrow(direction, pressed, false);
}

void Boxes::_paintTextBoxBackwardArrow(Reference<CirrowGraphics>, bool pressed, bool hidden) {
    if (showsTextBoxArrows(_currentState) && !hidden) drawArrow(UP, pressed, false);
}

// Uses the same test as the backward arrow, so in a given state the two differ only by their
// hidden flags.
void Boxes::_paintTextBoxForwardArrow(Reference<CirrowGraphics>, bool pressed, bool hidden) {
    if (showsTextBoxArrows(_currentState) && !hidden) drawArrow(DOWN, pressed, false);
}

} // namespace defaultpkg::quarn
