#pragma once

#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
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

        MAIN_MENU = 29,
        BACK_TO_MAIN_MENU = 100,
        BACK_TO_MAIN_MENU_2 = 104,
        FADE_IN_FROM_MENU_ITEM = 9,
        SLIDE_IN_PAGE = 11,
        OPTIONS_MENU = 4,
        FADE_IN_OPTIONS_MENU = 75,
        FADE_IN_SAVE_OPTIONS = 98,
        FADE_IN_OPTIONS_HELP = 79,
        OPTIONS_HELP = 80,
        TO_RESET_GAME_CONFIRM = 76,
        RESET_GAME_CONFIRM = 77,
        BACK_TO_OPTIONS_MENU = 78,
        RESET_GAME = 105,
        PAUSE_MENU = 5,
        FADE_IN_PAUSE_MENU = 83,
        FADE_IN_TO_GAME = 85,
        FADE_IN_TO_GAME_2 = 86,
        PAUSE_CONFIRM = 88,
        PAUSE_CONFIRM_2 = 91,
        ABANDON_CONFIRM = 40,
        IN_GAME_ALERT = 101,
        BROWSER_QUESTION = 6,
        BROWSER_QUESTION_2 = 8,
        BROWSER_ALERT = 7,
        TO_LOAD_MORE_GAMES = 55,
        START_UP_ALERT = 108,
        INITIALIZATION_FAILED = 66,
        FADE_IN_TO_ABOUT_VIEW = 1,
        ABOUT_VIEW = 2,
        CHANGE_ABOUT_VIEW = 3,
        FADE_IN_FIRST_HELP = 60,
        FADE_IN_HELP_MENU = 61,
        HELP_VIEW = 62,
        CHANGE_HELP_VIEW = 63,
        FADE_IN_CHOOSE_BUILDING = 12,
        CHOOSE_BUILDING = 14,
        CARD_LEAVES = 15,
        CONFIRM_LEAVES = 10,
        CONFIRM_LEAVES_2 = 13,
        CONFIRM_ARRIVES = 16,
        CONFIRM_ARRIVES_2 = 17,
        CONFIRM_WAITS = 18,
        CONFIRM_WAITS_2 = 22,
        CONFIRM_ASKS = 19,
        CHOICE_COMMENT_LEAVES = 20,
        CHOICE_COMMENT_ARRIVES = 21,
        FADE_TO_LOAD_GAME = 95,
        FADE_IN_COMMENT = 23,
        BUILDING_COMMENT = 24,
        COMMENT_LEAVES = 25,
        COMMENT_ARRIVES = 26,
        COMMENT_WAITS = 27,
        RANKING_COMMENT = 28,
        COMMENT_ASKS = 41,
        COMMENT_LEAVES_HAPPY = 42,
        COMMENT_BACK_TO_OPTIONS = 81,
        COMMENT_BACK_TO_PAUSE = 84,
        FADE_OUT_TO_RANKINGS = 46,
        FADE_OUT_TO_RANKINGS_3 = 48,
    };
};

// The one painter of each state, called once a frame inside the root
// element; a state without a row draws nothing and posts nothing.
struct Dispatch : RankChart, BuildingChoice, ScreenStates {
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
