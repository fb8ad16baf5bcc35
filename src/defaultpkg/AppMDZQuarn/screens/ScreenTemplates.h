#pragma once

#include "defaultpkg/AppMDZQuarn/screens/GameScreens.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Buttons.h"
#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The pieces most menu-side screens are made of: a background by theme, a
// title bar, a text box or list in one of three fixed boxes, the buttons,
// and the short frame and title animations that open and close a screen.
// Also the menu, options, pause and confirmation screens built from them.
struct ScreenTemplates : GameScreens, TagExpansion {
    // The third fixed box, Boxes::ALERT_BOX, belongs to the toolkit, which
    // paints the alert's text in it.
    static constexpr int64_t PAGE_BOX = defineElement(139, 90, 745, 596);
    static constexpr int64_t MESSAGE_BOX = defineElement(143, 283, 738, 214);
    static constexpr int64_t BOX_ZONE = defineElement(297, 264, 565, 154);
    static constexpr int64_t PAGE_ZONE = defineElement(229, 124, 565, 528);
    static constexpr int64_t NO_SOURCE = NO_ELEMENT;

    // Frame looks of paintTextBoxBackground, and list layouts of paintListBox.
    enum FrameStyle : int { PLAIN_FRAME = 0, MENU_FRAME = 2 };
    enum ListLayout : int { CENTRED_LIST = 0, CENTRED_UNDER_TITLE = 1, VERTICAL_LIST = 2 };

    static constexpr int TITLE_SLIDE_DISTANCE = 108;
    static constexpr int DARKENED_ALPHA = 0x88;
    static constexpr int LIST_SHOWS_AFTER_MS = 100; // of the main menu's return animation
    static constexpr int RETURN_ANIMATION_MS = 200;
    static constexpr int FADE_MS = 200;
    static constexpr int FIRST_HELP_FADE_MS = 400;
    static constexpr int OPTIONS_HELP_FRAME_MS = 300;
    static constexpr int RESET_FRAME_MS = 150;
    static constexpr int RESET_NOTICE_MS = 100;
    static constexpr int CONFIRM_SLIDE_MS = 200;
    static constexpr int PAGE_SLIDE_IN_MS = 300;

    enum Expression : int { UNHAPPY = 0, PLAIN = 1, HAPPY = 2 };

    // How far a title has slid after t of a slide over duration ms: from 0
    // to the full slide distance, fast at first.
    static int titleSlide(int duration);
    static Reference<String> string(int id) { return TagExpansion::loadedText(id); }

    static void paintBackgroundAndTitle(int theme, Reference<String> title, int shade, int titleOffset);
    static void paintScreen_Alert(int theme, Reference<String> title);
    static void paintScreen_SelectionBox(int theme, Reference<String> title, int shade);
    static void paintScreen_FullScreenTextBox(int theme, Reference<String> title, int shade, int textOffsetX);
    static void paintScreen_VerticalList(int theme, Reference<String> title, int shade);
    static void paintScreen_MainMenu(int theme, Reference<String> title);
    static void paintScreen_MenuConfirm(int theme, Reference<String> title, int expression);

    static void fadeTextBoxFrame(int theme, int64_t rect, int animation, int duration, int64_t source,
                                 Reference<String> title, int titleOffset, bool post69);
    static void fadeTextBoxFrame_fromMainMenuSelection();
    static void fadeInToGame(Reference<String> title);

    static void paintState_MainMenu();
    static void paintState_BackToMainMenu();
    static void paintState_FadeInToAboutView();
    static void paintState_FadeInHelpMenu();
    static void paintState_FadeInOptionsMenu();
    static void paintState_OptionsMenu();
    static void paintState_PauseMenu();
    static void paintState_FadeInPauseMenu();
    static void paintState_FadeInFirstHelp();
    static void paintState_FadeInToGame2();
    static void paintState_FadeInSaveOptions();
    static void paintState_FadeInOptionsHelp();
    static void paintState_OptionsHelp();
    static void paintState_ToResetGameConfirm();
    static void paintState_ResetGameConfirm();
    static void paintState_BackToOptionsMenu();
    static void paintState_ResetGame();
    static void paintState_AbandonConfirm();
    static void paintState_InitializationFailed();

    // The screens whose dispatch rows pass fixed arguments to a template.
    static void paintState_SlideInPage();
    static void paintState_FadeInToGameFromPause();
    static void paintState_PauseConfirm();
    static void paintState_InGameAlert();
    static void paintState_BrowserQuestion();
    static void paintState_BrowserAlert();
    static void paintState_StartUpAlert();
    static void paintState_ToLoadGetMoreGamesSimple();
    // The more-games advert picture, centred in the clip.
    static void paintGetMoreGamesSimpleAdvertisement();

    // Darkens the whole screen with black of the given alpha.
    static void darken(int alpha);

private:
    static void fadeInFromMenuItem(Reference<String> title);
    static void moveResetFrame(int titleId, int64_t from, int64_t to);
    static void paintCurrentTextBox(int theme, int64_t box, int textOffsetX);
};

} // namespace defaultpkg::quarn
