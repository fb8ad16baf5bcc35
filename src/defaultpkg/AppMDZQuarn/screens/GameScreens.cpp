/*
 * Composes a full frame from a theme number: background and shade first, then an optional title
 * bar, buttons and a debug level list. The game states run through this path with the IN_GAME
 * theme and differ in the shade they pass and in how they move on: by a trigger, a tap or a timed
 * DONE.
 */
#include "defaultpkg/AppMDZQuarn/screens/GameScreens.h"

#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Softkeys.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"

namespace defaultpkg::quarn {

void GameScreens::paintBackground(int theme, int shade) {
    switch (theme) {
    case MENU:
    case MENU_2:
        paintMenuBackground();
        paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, shade);
        break;
    case IN_GAME:
        // The viewport lays its own shade, so none is added here. Painting it also eases the
        // camera while no pointer is down and can start the music.
        paintViewport(shade);
        break;
    case START_UP:
    case START_UP_2:
    case START_UP_3:
    case START_UP_4:
        paintEmptySplashScreen();
        break;
    case ADVERT:
        if (gmgSimpleUseImage)
            ScreenBasics::g()->fillElement(CirrowGraphics::BLACK);
        else
            paintMenuBackground();
        break;
    case MENU_WITHOUT_SHADE:
        paintMenuBackground();
        break;
    default:
        break;
    }
}

void GameScreens::paintScreen_Game(int theme, Reference<String> title, int shade) {
    paintBackground(theme, shade);
    // The background already carries the shade, so the title and buttons stay undimmed on top.
    if (title) Softkeys::paintTitleBarByTheme(title, theme, 0);
    Buttons::paintButtons(theme, false);
    if (debug_showLevelNumber) paintLevelNumbers();
}

void GameScreens::paintLevelNumbers() {
    Reference<java::lang::StringBuffer> numbers = new java::lang::StringBuffer(16);
    for (int level = 0; level < roomNumLevels; ++level) {
        if (level > 0) numbers->append(u',');
        numbers->append(roomLevelNumber[level]);
    }
    Reference<String> text = numbers->toString();
    // The anchor is the left edge, so subtracting the width right-aligns the list: 60 pixels of
    // text start at SCREEN_W - 60.
    StringDrawing::_drawString(g(), LEVEL_LIST_FONT, text,
                               SCREEN_W - StringDrawing::stringWidth(LEVEL_LIST_FONT, text), 0,
                               ANCHOR_TOP_LEFT);
}

void GameScreens::paintState_Game() {
    paintScreen_Game(IN_GAME, paintGameStateFade ? IRIS_OPENS : NO_SHADE);
}

void GameScreens::paintState_BuildingFailed() {
    paintScreen_Game(IN_GAME, NO_SHADE);
}

// The level's banners have their say before the screen moves on.
void GameScreens::paintState_Success() {
    paintScreen_Game(IN_GAME, NO_SHADE);
    if (fxCoolMessagesRunning <= 0) {
        trigger(CEvents::DONE);
        return;
    }
    // Taps in the first 500 ms are ignored; one at 501 ms counts.
    if (FlowRules::timeInState() > SUCCESS_TAP_AFTER_MS) checkPointerAction(FULL_SCREEN, CEvents::DONE);
    postDoneAfter(SUCCESS_WAIT_MS);
}

void GameScreens::paintState_LikedTheLevel() {
    paintScreen_Game(IN_GAME, IRIS_CLOSES);
    postDoneAfter(LIKED_MS);
}

void GameScreens::paintState_FadeOutToLevelInfo() {
    paintScreen_Game(IN_GAME, IRIS_CLOSES);
    postDoneAfter(IRIS_MS);
}

} // namespace defaultpkg::quarn
