#include "defaultpkg/AppMDZQuarn/screens/GameScreensFades.h"

#include "defaultpkg/AppMDZQuarn/toolkit/Softkeys.h"

namespace defaultpkg::quarn {

// The keeper at rest, a text too long for its box left out, under the iris.
void GameScreensFades::paintClosingOverGame() {
    int t = FlowRules::timeInState();
    paintScreen_Game(IN_GAME, NO_SHADE);
    paintComment(t, t, 0, 2, UNHAPPY, true);
    if (gameState == GAME_PAUSED) Softkeys::paintTitleBarByTheme(string(CStrings::PAUSE_TITLE), IN_GAME, 0);
    paintShade(g(), GAME_SHADE_COLOUR, IRIS_CLOSES);
    postDoneAfter(QUIT_FADE_MS);
}

void GameScreensFades::paintState_FadeInRestartConfirm() {
    // The darkening's own move-on is early for this screen: its frame takes longer.
    int posted = _lastTrigger;
    paintFadeInComment(string(CStrings::PAUSE_TITLE));
    _lastTrigger = posted;
    Frames::paintTextBoxBackground(MENU_FRAME, false, false, PAGE_BOX, 0, 0, Frames::ZOOM, -CONFIRM_FADE_MS,
                                   NO_SOURCE);
    postDoneAfter(CONFIRM_FADE_MS);
}

} // namespace defaultpkg::quarn
