/*
 * Paints a screen's softkeys, text buttons and page arrows and tests them for touch in the same
 * pass, so a control takes taps only in frames where its paint method runs. The caller's flag and
 * the current state's component entry choose between two bars and an icon with or without a text
 * button. Touch is resolved before drawing, so the pressed look belongs to the same frame. An icon
 * or text button leaves its command in _lastTrigger, bars hand theirs to postSoftkey, and page
 * arrows turn the page directly.
 */
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"

#include "defaultpkg/AppMDZQuarn/engine/Application.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"
#include "defaultpkg/FormattedString.h"

namespace defaultpkg::quarn {

namespace {

// The size sets two widths in paintPointerIcon: 72 gives an icon element 106 wide and a touch zone
// 170 wide.
struct Icon {
    int command, outfit, size;
};

// Commands 2, 8 and 9 have no name and no state offers them; outfit 10,
// command 9's icon, has no name either.
const Icon ICONS[] = {{2, OutfitNames::ICON_BACK, 72},
                      {CommandNames::BACK, OutfitNames::ICON_BACK, 72},
                      {8, OutfitNames::ICON_BACK, 72},
                      {9, 10, 51},
                      {CommandNames::PAUSE, OutfitNames::ICON_PAUSE, 30}};

// The result points into the constant table, so nobody frees it. Null means the command has no
// icon, and the caller then draws none.
const Icon* iconFor(int command) {
    for (const Icon& icon : ICONS)
        if (icon.command == command) return &icon;
    return nullptr;
}

} // namespace

bool Buttons::paintButtons(int theme, bool custom, Reference<String> primary, Reference<String> secondary,
                           bool asList, bool raised) {
    int primaryCommand = Softkeys::primaryCommand(), secondaryCommand = Softkeys::secondaryCommand();
    // Custom replaces the labels only; the commands still come from the current softkeys. Without
    // it, any labels passed in are overwritten.
    if (!custom) {
        primary = commandLabel(primaryCommand);
        secondary = commandLabel(secondaryCommand);
    }
    return paintPointerStyleSoftkeys(asList, theme, primary, secondary, primaryCommand, secondaryCommand,
                                     raised);
}

// The icon stands for the secondary command when it has a label, else for
// the primary one.
bool Buttons::paintPointerStyleSoftkeys(bool asList, int theme, Reference<String> primaryLabel,
                                        Reference<String> secondaryLabel, int primaryCommand,
                                        int secondaryCommand, bool raised) {
    int entry = stateComponent(_currentState);
    // asList is also passed on as the inactive flag, so bars the caller asks for are posted as
    // inactive, while bars chosen by the state's entry are not.
    if (asList || (entry & LIST_SOFTKEYS))
        return paintSoftkeysAsList(primaryLabel, secondaryLabel, primaryCommand, secondaryCommand, asList,
                                   raised);
    // There is no second try: if the secondary label is set but its command has no icon, no icon
    // is drawn for the primary command either.
    int iconCommand = secondaryLabel ? secondaryCommand : primaryLabel ? primaryCommand : CCommands::NONE;
    const Icon* icon = iconCommand == CCommands::NONE ? nullptr : iconFor(iconCommand);
    bool activated = icon && paintPointerIcon(iconCommand, icon->size, icon->outfit);
    if (entry & POINTER_TEXT_BUTTON) {
        // Painted into a local first, because activated || paintButton(...) would skip painting
        // the button in the frame where the icon is activated.
        bool button = paintButton(theme, POINTER_BUTTON, primaryCommand, primaryLabel);
        activated = activated || button;
    }
    return activated;
}

bool Buttons::paintSoftkeysAsList(Reference<String> primaryLabel, Reference<String> secondaryLabel,
                                  int primaryCommand, int secondaryCommand, bool inactive, bool raised) {
    const Reference<String> labels[] = {primaryLabel, secondaryLabel};
    const int commands[] = {primaryCommand, secondaryCommand};
    CirrowGraphics& g = *Application::graphics;
    for (int i = 0; i < 2; ++i) {
        int dx = softkeyDx(raised), dy = softkeyDy(raised);
        int u;
        {
            ElementScope zone(g, softkeyZone(i, labels[i]), dx, dy);
            u = resolveReleaseButton(SOFTKEY_KEY, false);
        }
        // Runs for a bar without a label too; only the drawing below depends on the label.
        postSoftkey(u, commands[i], inactive);
        if (labels[i]) drawSoftkeyBar(i, labels[i], (u & SHOW_PRESSED) != 0, dx, dy);
    }
    // True here means the bars were handled, not that one was tapped, unlike the icon and button
    // path, which reports an activation.
    return true;
}

// The touch zone reaches past the icon on every side, off the canvas on the left.
bool Buttons::paintPointerIcon(int command, int s, int outfit) {
    CirrowGraphics& g = *Application::graphics;
    int64_t icon = defineElement(ICON_X, ICON_Y, s + ICON_EXTRA_WIDTH, ICON_HEIGHT);
    int u;
    {
        ElementScope zone(g, defineElement(ZONE_X, ZONE_Y, s + ZONE_EXTRA_WIDTH, ZONE_HEIGHT));
        // The key is the icon's rectangle, while the area tested is the larger zone entered above.
        u = resolveReleaseButton(icon, true);
        if (u & ACTIVATE) _lastTrigger = command;
    }
    ElementScope scope(g, icon, 0, 0);
    // Drawn about the centre of the icon's element, with frame 1 as the pressed look and frame 0
    // otherwise.
    g.drawOutfit(outfit, g.getElementWidth() >> 1, g.getElementHeight() >> 1, (u & SHOW_PRESSED) ? 1 : 0);
    return (u & ACTIVATE) != 0;
}

// A suspended application reports the activation but posts nothing.
bool Buttons::paintButton(int theme, int64_t rect, int command, Reference<String> label) {
    // Without a label the button is neither drawn nor tested for touch.
    if (!label) return false;
    CirrowGraphics& g = *Application::graphics;
    ElementScope scope(g, rect);
    int u = resolveReleaseButton(rect, true);
    bool pressed = (u & SHOW_PRESSED) != 0;
    int font;
    if (theme == PLATE_THEME || theme == ALERT_THEME)
        drawDecoratedBackground(pressed ? 1 : 0, false);
    else
        drawDecoratedBackground2(g.getElementWidth(), pressed ? SOFTKEY_PRESSED_INDEX : 0, false, command);
    // The alert theme shares the plate theme's background call but not its system fonts; it takes
    // the button fonts like the other themes.
    if (theme == PLATE_THEME)
        font = pressed ? Fonts::SYSTEM_FONT_WHITE : Fonts::SYSTEM_FONT_BLACK;
    else
        font = pressed ? PRESSED_BUTTON_FONT : BUTTON_FONT;
    g.drawStringInElement(font, label, ANCHOR_CENTRE);
    if (!(u & ACTIVATE)) return false;
    if (_applicationSuperState != SUSPENDED) _lastTrigger = command;
    return true;
}

namespace {

// One page arrow: the page it was given decides, so in the frame of a page
// change it still shows the old page's state.
void paintSectionArrow(int64_t arrow, int dx, bool hasPage, int delta, int direction, bool touchable) {
    CirrowGraphics& g = *Application::graphics;
    ElementScope scope(g, arrow, dx, MenuLook::SECTION_ARROW_Y_OFFSET);
    bool pressed = false;
    if (touchable) {
        int u = Buttons::resolveReleaseButton(arrow, true);
        pressed = (u & Buttons::SHOW_PRESSED) != 0;
        // The touch is resolved even when there is no page that way, but then a tap turns nothing
        // and no arrow is drawn.
        if (hasPage && (u & Buttons::ACTIVATE)) TextPages::moveSectionPage(delta);
    }
    if (hasPage) Boxes::drawListScrollArrow(pressed, direction);
}

} // namespace

// A null title leaves out the text only; both page arrows are still handled.
void Buttons::paintSectionHeader(Reference<String> title, int page, int pageCount, bool touchable) {
    if (title) {
        CirrowGraphics& g = *Application::graphics;
        ElementScope scope(g, SECTION_TITLE, SECTION_TITLE_DX, 0);
        FormattedString::drawMultiLineString(Application::graphics, 0, 0, g.getElementWidth(),
                                             g.getElementHeight(), SECTION_TITLE_FONT, title, TOP_CENTRED);
    }
    paintSectionBackward(page, Application::graphics, touchable);
    paintSectionForward(page, pageCount, Application::graphics, touchable);
}

void Buttons::paintSectionBackward(int page, Reference<CirrowGraphics>, bool touchable) {
    paintSectionArrow(SECTION_BACKWARD, -SECTION_ARROW_DX, page > 0, -1, LEFT, touchable);
}

void Buttons::paintSectionForward(int page, int pageCount, Reference<CirrowGraphics>, bool touchable) {
    // Pages count from 0: with 3 pages, page 2 is the last and has no forward arrow, and a count
    // of 0 or 1 gives none on page 0.
    paintSectionArrow(SECTION_FORWARD, SECTION_ARROW_DX, page < pageCount - 1, 1, RIGHT, touchable);
}

} // namespace defaultpkg::quarn
