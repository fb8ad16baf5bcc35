#include "defaultpkg/AppMDZQuarn/screens/Dispatch.h"

#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"

#include <array>

namespace defaultpkg::quarn {

namespace {

using S = ScreenStates;
using D = Dispatch;

constexpr D::Row ROWS[] = {
    {S::BOOT, D::paintEmptySplashScreen},
    {S::BOOT_2, D::paintEmptySplashScreen},
    {S::BOOT_3, D::paintEmptySplashScreen},
    {S::BOOT_4, D::paintEmptySplashScreen},
    {S::SPLASH_SCREENS, D::paintState_SplashScreen},
    {S::SPLASHES_SHOWN, D::paintState_SplashScreensShown},
    {S::INTRO, D::paintState_Intro},
    {S::TO_LOAD_MENU, D::paintState_ToLoadMenu},
    {S::LOADING, D::paintLoading},
    {S::LOADING_2, D::paintLoading},
    {S::LOADING_3, D::paintLoading},
    {S::LOADING_4, D::paintLoading},
    {S::LOADING_5, D::paintLoading},
    {S::LOADING_6, D::paintLoading},
    {S::LOADING_7, D::paintLoading},
    {S::LOADING_8, D::paintLoading},
    {S::LOADING_9, D::paintLoading},
    {S::QUICK_LOADING, D::paintQuickLoading},
    {S::QUICK_LOADING_2, D::paintQuickLoading},
    {S::QUICK_LOADING_3, D::paintQuickLoading},
    {S::QUICK_LOADING_4, D::paintQuickLoading},
    {S::LOAD_MENU, D::paintState_LoadMenu},
    {S::GAME, D::paintState_Game},
    {S::BUILDING_FAILED, D::paintState_BuildingFailed},
    {S::SUCCESS, D::paintState_Success},
    {S::LIKED_THE_LEVEL, D::paintState_LikedTheLevel},
    {S::FADE_OUT_TO_LEVEL_INFO, D::paintState_FadeOutToLevelInfo},
    {S::FADE_IN_RESTART_CONFIRM, D::paintState_FadeInRestartConfirm},
    {S::FADE_IN_RESTART_CONFIRM_2, D::paintState_FadeInRestartConfirm},
    {S::RESTART_BUILDING, D::paintState_RestartBuilding},
    {S::TO_QUIT_TO_MENU, D::paintState_ToQuitToMenu},
    {S::TO_QUIT_TO_MENU_2, D::paintState_ToQuitToMenu},
    {S::FADE_OUT_TO_DISPLAY_RANKINGS_2, D::paintState_FadeOutToDisplayRankings2},
    {S::FADE_IN_TO_DISPLAY_RANKINGS, D::paintState_FadeInToDisplayRankings},
    {S::DISPLAY_RANKINGS, D::paintState_DisplayRankings},
    {S::FADE_OUT_TO_RANKINGS_BACK, D::paintState_FadeOutToRankingsBack},
    {S::FADE_OUT_TO_CHOOSE_BUILDING_2, D::paintState_FadeOutToChooseBuilding2},
    {S::FADE_IN_TO_MENU_RANKINGS, D::paintState_FadeInToMenuRankings},
    {S::MENU_RANKINGS, D::paintState_MenuRankings},
    {S::WHITE_SCREEN, D::paintWhiteAndGoOn},
    {S::WHITE_SCREEN_2, D::paintWhiteAndGoOn},

    // Menus, options, pause and confirmations.
    {S::MAIN_MENU, D::paintState_MainMenu},
    {S::BACK_TO_MAIN_MENU, D::paintState_BackToMainMenu},
    {S::BACK_TO_MAIN_MENU_2, D::paintState_BackToMainMenu},
    {S::FADE_IN_FROM_MENU_ITEM, D::fadeTextBoxFrame_fromMainMenuSelection},
    {S::SLIDE_IN_PAGE, D::paintState_SlideInPage},
    {S::OPTIONS_MENU, D::paintState_OptionsMenu},
    {S::FADE_IN_OPTIONS_MENU, D::paintState_FadeInOptionsMenu},
    {S::FADE_IN_SAVE_OPTIONS, D::paintState_FadeInSaveOptions},
    {S::FADE_IN_OPTIONS_HELP, D::paintState_FadeInOptionsHelp},
    {S::OPTIONS_HELP, D::paintState_OptionsHelp},
    {S::TO_RESET_GAME_CONFIRM, D::paintState_ToResetGameConfirm},
    {S::RESET_GAME_CONFIRM, D::paintState_ResetGameConfirm},
    {S::BACK_TO_OPTIONS_MENU, D::paintState_BackToOptionsMenu},
    {S::RESET_GAME, D::paintState_ResetGame},
    {S::PAUSE_MENU, D::paintState_PauseMenu},
    {S::FADE_IN_PAUSE_MENU, D::paintState_FadeInPauseMenu},
    {S::FADE_IN_TO_GAME, D::paintState_FadeInToGameFromPause},
    {S::FADE_IN_TO_GAME_2, D::paintState_FadeInToGame2},
    {S::PAUSE_CONFIRM, D::paintState_PauseConfirm},
    {S::PAUSE_CONFIRM_2, D::paintState_PauseConfirm},
    {S::ABANDON_CONFIRM, D::paintState_AbandonConfirm},
    {S::IN_GAME_ALERT, D::paintState_InGameAlert},
    {S::BROWSER_QUESTION, D::paintState_BrowserQuestion},
    {S::BROWSER_QUESTION_2, D::paintState_BrowserQuestion},
    {S::BROWSER_ALERT, D::paintState_BrowserAlert},
    {S::TO_LOAD_MORE_GAMES, D::paintState_ToLoadGetMoreGamesSimple},
    {S::START_UP_ALERT, D::paintState_StartUpAlert},
    {S::INITIALIZATION_FAILED, D::paintState_InitializationFailed},

    // Help and about pages.
    {S::FADE_IN_TO_ABOUT_VIEW, D::paintState_FadeInToAboutView},
    {S::ABOUT_VIEW, D::paintState_AboutView},
    {S::CHANGE_ABOUT_VIEW, D::paintState_ChangeAboutView},
    {S::FADE_IN_FIRST_HELP, D::paintState_FadeInFirstHelp},
    {S::FADE_IN_HELP_MENU, D::paintState_FadeInHelpMenu},
    {S::HELP_VIEW, D::paintState_HelpView},
    {S::CHANGE_HELP_VIEW, D::paintState_ChangeHelpView},

    // Building choice and comments.
    {S::FADE_IN_CHOOSE_BUILDING, D::paintState_FadeInChooseBuilding4},
    {S::CHOOSE_BUILDING, D::paintState_ChooseBuilding},
    {S::CARD_LEAVES, D::paintState_CardLeaves},
    {S::CONFIRM_LEAVES, D::paintState_ConfirmLeaves},
    {S::CONFIRM_LEAVES_2, D::paintState_ConfirmLeaves},
    {S::CONFIRM_ARRIVES, D::paintState_ConfirmArrives},
    {S::CONFIRM_ARRIVES_2, D::paintState_ConfirmArrives},
    {S::CONFIRM_WAITS, D::paintState_ConfirmWaits},
    {S::CONFIRM_WAITS_2, D::paintState_ConfirmWaits},
    {S::CONFIRM_ASKS, D::paintState_ConfirmAsks},
    {S::CHOICE_COMMENT_LEAVES, D::paintState_FadeOutChoooseBuildingComment},
    {S::CHOICE_COMMENT_ARRIVES, D::paintState_FadeInAnotherChooseBuildingComment},
    {S::FADE_TO_LOAD_GAME, D::paintState_FadeToLoadGameResources},
    {S::FADE_IN_COMMENT, D::paintState_FadeInComment},
    {S::BUILDING_COMMENT, D::paintState_BuildingComment},
    {S::COMMENT_LEAVES, D::paintState_CommentLeaves},
    {S::COMMENT_ARRIVES, D::paintState_CommentArrives},
    {S::COMMENT_WAITS, D::paintState_CommentWaits},
    {S::RANKING_COMMENT, D::paintState_RankingComment},
    {S::COMMENT_ASKS, D::paintState_CommentAsks},
    {S::COMMENT_LEAVES_HAPPY, D::paintState_CommentLeavesHappy},
    {S::COMMENT_BACK_TO_OPTIONS, D::paintState_CommentBackToOptions},
    {S::COMMENT_BACK_TO_PAUSE, D::paintState_CommentBackToPause},
    {S::FADE_OUT_TO_RANKINGS, D::paintState_FadeOutToDisplayRankings},
    {S::FADE_OUT_TO_RANKINGS_3, D::paintState_FadeOutToDisplayRankings3},
};

constexpr std::array<D::Painter, CStates::COUNT> byState() {
    std::array<D::Painter, CStates::COUNT> painters{};
    for (const D::Row& row : ROWS) painters[row.state] = row.paint;
    return painters;
}

constexpr std::array<D::Painter, CStates::COUNT> PAINTERS = byState();

} // namespace

Dispatch::Painter Dispatch::painterOf(int state) {
    return state > CStates::NONE && state < CStates::COUNT ? PAINTERS[state] : nullptr;
}

void Dispatch::paintState() {
    if (Painter paint = painterOf(_currentState)) paint();
}

void Dispatch::paintWhiteAndGoOn() {
    ScreenBasics::g()->fillElement(WHITE);
    trigger(CEvents::DONE);
}

void MainLoop::_paintState() {
    Dispatch::paintState();
}

} // namespace defaultpkg::quarn
