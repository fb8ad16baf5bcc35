/*
 * Declares the theme numbers and static painters that put a whole screen together on top of the
 * viewport, menu and splash painters it inherits. A caller picks a theme and a shade, and the
 * paintState functions do so for the states of a running game.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuBackground.h"
#include "defaultpkg/AppMDZQuarn/screens/SplashScreens.h"

namespace defaultpkg::quarn {

// Backgrounds by UI theme, and the states shown over the game in play.
struct GameScreens : GameViewport, MenuBackground, SplashScreens {
    // Values 5, 6, 8 and 9 have no name here, and paintBackground draws nothing for them, leaving
    // the earlier pixels in place.
    enum Theme : int {
        MENU = 0,
        MENU_2 = 1,
        IN_GAME = 2,
        START_UP = 3,
        START_UP_2 = 4,
        ADVERT = 7,
        MENU_WITHOUT_SHADE = 10,
        START_UP_3 = 11,
        START_UP_4 = 12,
    };
    static constexpr int SUCCESS_TAP_AFTER_MS = 500;
    static constexpr int SUCCESS_WAIT_MS = 10000;
    static constexpr int LIKED_MS = 2000;
    static constexpr int LEVEL_LIST_FONT = 0;

    static int inGameTheme() { return gameState != NO_GAME ? IN_GAME : MENU; }

    static void paintBackground(int theme, int shade);
    // The null title makes the longer overload skip the title bar.
    static void paintScreen_Game(int theme, int shade) { paintScreen_Game(theme, nullptr, shade); }
    static void paintScreen_Game(int theme, Reference<String> title, int shade);
    // The catalogue numbers of the room's mazes, for the testers.
    static void paintLevelNumbers();

    static void paintState_Game();
    static void paintState_BuildingFailed();
    static void paintState_Success();
    static void paintState_LikedTheLevel();
    static void paintState_FadeOutToLevelInfo();
};

} // namespace defaultpkg::quarn
