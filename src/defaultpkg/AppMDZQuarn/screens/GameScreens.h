#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Links.h"
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuBackground.h"
#include "defaultpkg/AppMDZQuarn/screens/SplashScreens.h"

namespace defaultpkg::quarn {

// Backgrounds by UI theme, and the states shown over the game in play.
struct GameScreens : GameViewport, MenuBackground, SplashScreens {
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
    static constexpr int MENU_SHADE_COLOUR = 3;
    static constexpr int BLACK = 0x000000;
    static constexpr int SUCCESS_TAP_AFTER_MS = 500;
    static constexpr int SUCCESS_WAIT_MS = 10000;
    static constexpr int LIKED_MS = 2000;
    static constexpr int QUIT_FADE_MS = 1000;
    static constexpr int CONFIRM_FADE_MS = 300;
    static constexpr int PAUSED_TITLE = 285;
    static constexpr int LEVEL_LIST_FONT = 0;
    static constexpr int64_t FULL_SCREEN = int64_t(1024) << 16 | 768;
    static constexpr int64_t CONFIRM_BOX = int64_t(139) << 48 | int64_t(90) << 32 | 745 << 16 | 596;

    static int inGameTheme() { return gameState != 0 ? IN_GAME : MENU; }

    static void paintBackground(int theme, int shade);
    static void paintScreen_Game(int theme, int shade) { paintScreen_Game(theme, nullptr, shade); }
    static void paintScreen_Game(int theme, Reference<String> title, int shade);
    // The catalogue numbers of the room's mazes, for the testers.
    static void paintLevelNumbers();

    static void paintState_Game();
    static void paintState_BuildingFailed();
    static void paintState_Success();
    static void paintState_LikedTheLevel();
    static void paintState_FadeOutToLevelInfo();
    static void paintState_RestartBuilding() { paintClosingOverGame(); }
    static void paintState_ToQuitToMenu() { paintClosingOverGame(); }
    static void paintState_FadeInRestartConfirm();

private:
    static void paintClosingOverGame();
};

} // namespace defaultpkg::quarn
