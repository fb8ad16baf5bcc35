#pragma once

#include "defaultpkg/AppMDZQuarn/screens/MenuBackground.h"
#include "defaultpkg/AppMDZQuarn/screens/SplashScreens.h"

namespace defaultpkg::quarn {

// The screen-flow states by what they show; the numbers are the flow data's.
struct ScreenStates {
    enum : int {
        INTRO = 64,
        TO_LOAD_MENU = 65,
        WHITE_SCREEN = 38,
        WHITE_SCREEN_2 = 82,
        BOOT = 109,
        BOOT_2 = 110,
        BOOT_3 = 111,
        BOOT_4 = 112,
        SPLASH_SCREENS = 113,
        SPLASHES_SHOWN = 114,
    };
};

// The one painter of each state, called once a frame inside the root
// element; a state without a row draws nothing and posts nothing.
struct Dispatch : SplashScreens, MenuBackground, ScreenStates {
    using Painter = void (*)();
    struct Row {
        int state;
        Painter paint;
    };

    static void paintState();
    static Painter painterOf(int state);

    static void paintWhiteAndGoOn();
};

} // namespace defaultpkg::quarn
