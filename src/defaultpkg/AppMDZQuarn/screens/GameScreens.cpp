#include "defaultpkg/AppMDZQuarn/screens/GameScreens.h"

namespace defaultpkg::quarn {

void GameScreens::paintBackground(int theme, int shade) {
    switch (theme) {
    case MENU:
    case MENU_2:
        paintMenuBackground();
        paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, shade);
        break;
    case IN_GAME:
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
            ScreenBasics::g()->fillElement(BLACK);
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

void GameScreens::paintScreen_Game(int theme, int shade) {
    paintBackground(theme, shade);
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
    if (fxCoolMessagesRunning <= 0)
        trigger(CEvents::DONE);
    else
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
