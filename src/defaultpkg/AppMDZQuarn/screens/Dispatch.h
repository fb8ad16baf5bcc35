#pragma once

#include "defaultpkg/AppMDZQuarn/screens/RankChart.h"

namespace defaultpkg::quarn {

// The screen-flow states by what they show; the numbers are the flow data's.
struct ScreenStates {
    enum : int {
        LOADING = 30,
        LOADING_2 = 32,
        LOADING_3 = 34,
        LOADING_4 = 36,
        LOADING_5 = 37,
        LOADING_6 = 56,
        LOADING_7 = 59,
        LOADING_8 = 106,
        LOADING_9 = 107,
        QUICK_LOADING = 94,
        QUICK_LOADING_2 = 96,
        QUICK_LOADING_3 = 97,
        QUICK_LOADING_4 = 99,
        LOAD_MENU = 93,
        GAME = 33,
        BUILDING_FAILED = 39,
        SUCCESS = 43,
        LIKED_THE_LEVEL = 44,
        FADE_OUT_TO_LEVEL_INFO = 45,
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
        FADE_IN_RESTART_CONFIRM = 87,
        FADE_IN_RESTART_CONFIRM_2 = 90,
        RESTART_BUILDING = 89,
        TO_QUIT_TO_MENU = 102,
        TO_QUIT_TO_MENU_2 = 103,
        FADE_OUT_TO_DISPLAY_RANKINGS_2 = 47,
        FADE_IN_TO_DISPLAY_RANKINGS = 49,
        DISPLAY_RANKINGS = 50,
        FADE_OUT_TO_RANKINGS_BACK = 51,
        FADE_OUT_TO_CHOOSE_BUILDING_2 = 52,
        FADE_IN_TO_MENU_RANKINGS = 53,
        MENU_RANKINGS = 54,
    };
};

// The one painter of each state, called once a frame inside the root
// element; a state without a row draws nothing and posts nothing.
struct Dispatch : RankChart, ScreenStates {
    using Painter = void (*)();
    struct Row {
        int state;
        Painter paint;
    };

    static void paintState();
    static Painter painterOf(int state);

    static constexpr int SPINNER_AFTER_HALF_SECOND = -1;
    static constexpr int SPINNER_AT_ONCE = 0;

    static void paintWhiteAndGoOn();
    static void paintLoading() { Frames::paintProgressBar(SPINNER_AFTER_HALF_SECOND); }
    static void paintQuickLoading() { Frames::paintProgressBar(SPINNER_AT_ONCE); }
};

} // namespace defaultpkg::quarn
