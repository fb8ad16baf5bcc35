/*
 * Builds the menu, confirmation and alert screens from a few shared templates. A state's method
 * picks theme, title and box, and the template paints from back to front: background, then title
 * and box, then buttons. Transitions run on the time in the state, painting a frame on its way and
 * posting DONE once their time has passed. mainMenu_selectedItem and its animate flag link the
 * main menu with the screens opened from it, until paintState_BackToMainMenu clears both.
 */
#include "defaultpkg/AppMDZQuarn/screens/ScreenTemplates.h"

#include "defaultpkg/AppMDZQuarn/screens/CommentScreens.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"

namespace defaultpkg::quarn {

// Grows from 0 to TITLE_SLIDE_DISTANCE and stays there. Callers negate it to move a title away
// from its place, or subtract the distance to bring one from -TITLE_SLIDE_DISTANCE to 0.
int ScreenTemplates::titleSlide(int duration) {
    int t = FlowRules::timeInState();
    return t < duration ? easeOut(TITLE_SLIDE_DISTANCE, t, duration) : TITLE_SLIDE_DISTANCE;
}

// The alpha goes into the top byte and leaves the colour bits 0, which is black, so it must stay
// within 0 to 255.
void ScreenTemplates::darken(int alpha) {
    g()->fillTransparentRect(0, 0, SCREEN_W, SCREEN_H, alpha << 24);
}

// The shade belongs to the background and is painted before the title bar, which therefore stays
// undimmed.
void ScreenTemplates::paintBackgroundAndTitle(int theme, Reference<String> title, int shade,
                                              int titleOffset) {
    paintBackground(theme, shade);
    Softkeys::paintTitleBarByTheme(title, theme, titleOffset);
}

void ScreenTemplates::paintCurrentTextBox(int theme, int64_t box, int textOffsetX) {
    Boxes::paintTextBox(theme, box, NO_SOURCE, NO_SOURCE, textOffsetX);
}

void ScreenTemplates::paintScreen_Alert(int theme, Reference<String> title) {
    paintScreen_SelectionBox(theme, title, NO_SHADE);
}

void ScreenTemplates::paintScreen_SelectionBox(int theme, Reference<String> title, int shade) {
    paintBackgroundAndTitle(theme, title, shade, 0);
    // The ADVERT theme has no text box of its own: it shows the simple advertisement's image if
    // gmgSimpleUseImage is set, and the platform's alert box otherwise.
    if (theme != ADVERT)
        paintCurrentTextBox(theme, Boxes::ALERT_BOX, 0);
    else if (gmgSimpleUseImage)
        paintGetMoreGamesSimpleAdvertisement();
    else
        Boxes::paintPlatformAlertBox(ADVERT);
    Buttons::paintButtons(theme, false);
}

void ScreenTemplates::paintScreen_FullScreenTextBox(int theme, Reference<String> title, int shade,
                                                    int textOffsetX) {
    paintBackgroundAndTitle(theme, title, shade, 0);
    paintCurrentTextBox(theme, PAGE_BOX, textOffsetX);
    // While isFirstHelpMenu is set the page has no buttons.
    if (!isFirstHelpMenu) Buttons::paintButtons(theme, false);
}

void ScreenTemplates::paintScreen_VerticalList(int theme, Reference<String> title, int shade) {
    paintBackgroundAndTitle(theme, title, shade, 0);
    Boxes::paintListBox(theme, VERTICAL_LIST, 0);
    Buttons::paintButtons(theme, false);
}

// Coming back from a screen, its frame shrinks onto the item that opened it
// while the list reappears under it from halfway through. Without a title
// bar the game's title hangs at the top, and a list too long to stand
// centred under it moves down.
void ScreenTemplates::paintScreen_MainMenu(int theme, Reference<String> title) {
    // Without a return animation the time counts as already past its end, so the list shows at
    // once and the method returns before the frame.
    int a = mainMenu_selectedItemAnimate ? FlowRules::timeInState() : RETURN_ANIMATION_MS + 1;
    paintBackgroundAndTitle(theme, title, NO_SHADE, 0);
    int layout = title != nullptr ? CENTRED_UNDER_TITLE : CENTRED_LIST;
    int drop = 0;
    if (title == nullptr) {
        paintMenuTitle();
        // Measured with the same layout that paintListBox gets below. A title foot at 260 over a
        // list top at 200 moves the list down by 60; a foot above the list top moves it by 0.
        drop = std::max(0, menuTitleFoot() - Boxes::listTop(layout));
    }
    if (a > LIST_SHOWS_AFTER_MS) Boxes::paintListBox(theme, layout, drop);
    Buttons::paintButtons(theme, false);
    if (a >= RETURN_ANIMATION_MS) return;
    // Here the chosen item is the destination and the box just left is the source, the reverse of
    // fadeTextBoxFrame_fromMainMenuSelection. backFromMessageBox tells which box that was.
    Frames::paintTextBoxBackground(MENU_FRAME, false, false, mainMenu_selectedItem, 0, 0, Frames::MOVE,
                                   RETURN_ANIMATION_MS, backFromMessageBox ? MESSAGE_BOX : PAGE_BOX);
}

void ScreenTemplates::paintScreen_MenuConfirm(int theme, Reference<String> title, int expression) {
    paintBackgroundAndTitle(theme, nullptr, NO_SHADE, 0);
    CommentScreens::paintComment(FlowRules::timeInState(), CONFIRM_SLIDE_MS, CONFIRM_SLIDE_MS, 0, expression,
                                 false);
    // The background was painted without a title; the bar comes only now so that it lies over the
    // comment and whatever that paints behind itself.
    Softkeys::paintTitleBarByTheme(title, theme, 0);
    Buttons::paintButtons(theme, true);
    checkPointerAction(BOX_ZONE, getPrimarySoftKeyCommand());
}

// rect is where the frame belongs and source where a MOVE starts. DONE waits for the duration's
// size, as some callers pass it negative; with post69 false the caller has to post DONE itself, or
// the state does not end by this method.
void ScreenTemplates::fadeTextBoxFrame(int theme, int64_t rect, int animation, int duration, int64_t source,
                                       Reference<String> title, int titleOffset, bool post69) {
    paintBackgroundAndTitle(theme, title, NO_SHADE, titleOffset);
    Frames::paintTextBoxBackground(MENU_FRAME, false, false, rect, 0, 0, animation, duration, source);
    if (post69) postDoneAfter(abs(duration));
}

// Grows the page out of the item chosen in the main menu, so mainMenu_selectedItem must hold that
// item's frame by then.
void ScreenTemplates::fadeTextBoxFrame_fromMainMenuSelection() {
    fadeTextBoxFrame(MENU, PAGE_BOX, Frames::MOVE, RETURN_ANIMATION_MS, mainMenu_selectedItem, nullptr, 0,
                     true);
}

void ScreenTemplates::fadeInToGame(Reference<String> title) {
    // The title's offset runs from 0 to -TITLE_SLIDE_DISTANCE over the same FADE_MS as the frame,
    // so both finish together.
    fadeTextBoxFrame(IN_GAME, PAGE_BOX, Frames::ZOOM, -FADE_MS, NO_SOURCE, title, -titleSlide(FADE_MS), true);
}

void ScreenTemplates::fadeInFromMenuItem(Reference<String> title) {
    fadeTextBoxFrame_fromMainMenuSelection();
    // Painted after the moving frame, which would otherwise pass over the title bar.
    Softkeys::paintTitleBarByTheme(title, MENU, 0);
}

void ScreenTemplates::paintState_MainMenu() {
    paintScreen_MainMenu(MENU, nullptr);
}

void ScreenTemplates::paintState_BackToMainMenu() {
    paintBackgroundAndTitle(MENU, nullptr, IRIS_OPENS, 0);
    // With the frame forgotten and the flag down, the main menu that follows opens with its list
    // at once instead of shrinking a frame onto an old item.
    mainMenu_selectedItem = NO_ELEMENT;
    mainMenu_selectedItemAnimate = false;
    postDoneAfter(IRIS_MS);
}

void ScreenTemplates::paintState_FadeInToAboutView() {
    fadeInFromMenuItem(TextPages::getPageTitle_about());
}

void ScreenTemplates::paintState_FadeInHelpMenu() {
    fadeInFromMenuItem(TextPages::getPageTitle_help());
}

void ScreenTemplates::paintState_FadeInOptionsMenu() {
    fadeInFromMenuItem(string(CStrings::OPTIONS_TITLE));
}

void ScreenTemplates::paintState_OptionsMenu() {
    paintScreen_VerticalList(inGameTheme(), string(CStrings::OPTIONS_TITLE), NO_SHADE);
    paintMenuBottomPicture();
}

void ScreenTemplates::paintState_PauseMenu() {
    paintScreen_VerticalList(IN_GAME, string(CStrings::PAUSE_TITLE), NO_SHADE);
    paintMenuBottomPicture();
}

void ScreenTemplates::paintState_FadeInPauseMenu() {
    fadeTextBoxFrame(IN_GAME, PAGE_BOX, Frames::ZOOM, FADE_MS, NO_SOURCE, string(CStrings::PAUSE_TITLE),
                     titleSlide(FADE_MS) - TITLE_SLIDE_DISTANCE, true);
}

void ScreenTemplates::paintState_FadeInFirstHelp() {
    fadeTextBoxFrame(IN_GAME, PAGE_BOX, Frames::ZOOM, FIRST_HELP_FADE_MS, NO_SOURCE,
                     TextPages::getPageTitle_tutorial(),
                     titleSlide(FIRST_HELP_FADE_MS) - TITLE_SLIDE_DISTANCE, true);
}

void ScreenTemplates::paintState_FadeInToGame2() {
    fadeInToGame(TextPages::getPageTitle_tutorial());
}

void ScreenTemplates::paintState_FadeInSaveOptions() {
    // The complete options screen is painted again on each tick, so that the closing iris has a
    // picture to cover; the shade must come last.
    paintState_OptionsMenu();
    paintShade(g(), MENU_SHADE_COLOUR, IRIS_CLOSES);
    postDoneAfter(IRIS_MS);
}

// The options darken under the frame that will hold the keeper's help; the
// screen moves on before the frame has quite finished growing.
void ScreenTemplates::paintState_FadeInOptionsHelp() {
    paintBackground(MENU, NO_SHADE);
    // Rises evenly to DARKENED_ALPHA, half of it at half of FADE_MS, and min() holds it there if
    // the state lasts longer. Title and frame follow, so they are not darkened.
    darken(std::min(FlowRules::timeInState(), FADE_MS) * DARKENED_ALPHA / FADE_MS);
    postDoneAfter(FADE_MS);
    Softkeys::paintTitleBarByTheme(string(CStrings::OPTIONS_TITLE_MOVING), MENU, 0);
    Frames::paintTextBoxBackground(PLAIN_FRAME, false, false, PAGE_BOX, 0, 0, Frames::ZOOM,
                                   -OPTIONS_HELP_FRAME_MS, NO_SOURCE);
}

void ScreenTemplates::paintState_OptionsHelp() {
    paintScreen_MenuConfirm(MENU, string(CStrings::OPTIONS_TITLE), PLAIN);
    // The template reacts to BOX_ZONE only; here a touch anywhere moves on.
    checkPointerAction(FULL_SCREEN, getPrimarySoftKeyCommand());
}

// The options' frame moves between the page box and the reset question's box.
void ScreenTemplates::moveResetFrame(int titleId, int64_t from, int64_t to) {
    paintBackgroundAndTitle(MENU, string(titleId), NO_SHADE, 0);
    Frames::paintTextBoxBackground(PLAIN_FRAME, false, false, to, 0, 0, Frames::MOVE, RESET_FRAME_MS, from);
    postDoneAfter(RESET_FRAME_MS);
}

void ScreenTemplates::paintState_ToResetGameConfirm() {
    moveResetFrame(CStrings::OPTIONS_TITLE, PAGE_BOX, Boxes::ALERT_BOX);
}

void ScreenTemplates::paintState_ResetGameConfirm() {
    paintScreen_SelectionBox(inGameTheme(), string(CStrings::OPTIONS_TITLE), NO_SHADE);
}

void ScreenTemplates::paintState_BackToOptionsMenu() {
    moveResetFrame(CStrings::OPTIONS_TITLE_MOVING, Boxes::ALERT_BOX, PAGE_BOX);
}

void ScreenTemplates::paintState_ResetGame() {
    fadeTextBoxFrame(MENU, MESSAGE_BOX, Frames::ZOOM, -RESET_NOTICE_MS, NO_SOURCE,
                     string(CStrings::OPTIONS_TITLE_MOVING), 0, false);
    // Posted here because the call above passes false for post69.
    postDoneAfter(RESET_NOTICE_MS);
}

// As the pause menu's confirmations, but the game darkens as the keeper comes in.
void ScreenTemplates::paintState_AbandonConfirm() {
    paintBackgroundAndTitle(IN_GAME, nullptr, NO_SHADE, 0);
    int t = FlowRules::timeInState();
    // Passing t as the second argument too, where paintScreen_MenuConfirm passes the fixed
    // CONFIRM_SLIDE_MS, is what lets the darkening follow the time.
    CommentScreens::paintComment(t, t, CONFIRM_SLIDE_MS, 0, UNHAPPY, false);
    Buttons::paintButtons(IN_GAME, true);
    checkPointerAction(BOX_ZONE, getPrimarySoftKeyCommand());
}

void ScreenTemplates::paintState_InitializationFailed() {
    paintScreen_FullScreenTextBox(START_UP, nullptr, NO_SHADE, 0);
}

void ScreenTemplates::paintState_SlideInPage() {
    fadeTextBoxFrame(MENU, PAGE_BOX, Frames::SLIDE, PAGE_SLIDE_IN_MS, NO_SOURCE, nullptr, 0, true);
}

void ScreenTemplates::paintState_FadeInToGameFromPause() {
    fadeInToGame(string(CStrings::PAUSE_TITLE));
}

void ScreenTemplates::paintState_PauseConfirm() {
    paintScreen_MenuConfirm(IN_GAME, string(CStrings::PAUSE_TITLE), UNHAPPY);
}

void ScreenTemplates::paintState_InGameAlert() {
    paintScreen_Alert(inGameTheme(), string(CStrings::OPTIONS_TITLE));
}

void ScreenTemplates::paintState_BrowserQuestion() {
    // browserTheme decides what appears: with ADVERT the selection box gives way to the
    // advertisement.
    paintScreen_SelectionBox(browserTheme, nullptr, NO_SHADE);
}

void ScreenTemplates::paintState_BrowserAlert() {
    paintScreen_Alert(browserTheme, nullptr);
}

void ScreenTemplates::paintState_StartUpAlert() {
    paintScreen_Alert(START_UP, nullptr);
}

void ScreenTemplates::paintGetMoreGamesSimpleAdvertisement() {
    Graphics g = ScreenBasics::g();
    // Centred in the current clip, not on the screen: a clip at (40, 100) of 640 by 400 puts the
    // image's centre at (360, 300).
    g->drawImage(simpleAdvert, g->getClipX() + g->getClipWidth() / 2, g->getClipY() + g->getClipHeight() / 2,
                 ANCHOR_CENTRE);
}

// The menu closes under the iris before the link's resources load.
void ScreenTemplates::paintState_ToLoadGetMoreGamesSimple() {
    // No title bar is painted, so the iris closes over the bare menu background.
    paintBackgroundAndTitle(MENU, nullptr, IRIS_CLOSES, 0);
    postDoneAfter(IRIS_MS);
}

} // namespace defaultpkg::quarn
