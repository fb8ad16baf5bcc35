/*
 * Links each state to the function that paints it. The rows are turned at compile time into an
 * array indexed by state, so finding a painter each frame is a range check and one read. Control
 * comes from the main loop through _paintState to Dispatch::paintState, which looks up the current
 * state and calls its painter. That painter draws the frame and, where its state ends by itself,
 * also posts the event that moves the game on.
 */
#include "defaultpkg/AppMDZQuarn/screens/Dispatch.h"

#include "defaultpkg/AppMDZQuarn/engine/MainLoop.h"

#include <array>

namespace defaultpkg::quarn {

namespace {

using S = CStates;
using D = Dispatch;

// The order of the rows does not matter, since each is stored under its state number. If a state
// were listed twice, the later row would win without a warning. A painter takes no arguments, so a
// screen that needs a slide, a theme or a face gets a small wrapper that supplies them, as
// paintState_CommentLeaves does. States that look alike may share a painter: RESTART_QUESTION and
// QUIT_QUESTION both use paintState_PauseConfirm, and their differences must then come from the
// state itself.
constexpr D::Row ROWS[] = {
    {S::START, D::paintEmptySplashScreen},
    {S::SPLASH_LOADING, D::paintEmptySplashScreen},
    {S::START_2, D::paintEmptySplashScreen},
    {S::START_3, D::paintEmptySplashScreen},
    {S::SPLASHES, D::paintState_SplashScreen},
    {S::SPLASHES_SHOWN, D::paintState_SplashScreensShown},
    {S::INTRO, D::paintState_Intro},
    {S::INTRO_CLOSE, D::paintState_ToLoadMenu},
    {S::SAVING_AFTER_SUCCESS, D::paintLoading},
    {S::SAVING_SPARE, D::paintLoading},
    {S::SAVING_AFTER_FAILURE, D::paintLoading},
    {S::SAVING_AFTER_RESTART, D::paintLoading},
    {S::SAVING_SETTINGS, D::paintLoading},
    {S::SAVING_AFTER_QUIT, D::paintLoading},
    {S::SAVING_SPARE_2, D::paintLoading},
    {S::GAME_LOADING_2, D::paintLoading},
    {S::SAVING_SPARE_4, D::paintLoading},
    {S::MORE_GAMES_LOADING, D::paintQuickLoading},
    {S::GAME_LOADING, D::paintQuickLoading},
    {S::LOADING_SPARE, D::paintQuickLoading},
    {S::LOADING_SPARE_2, D::paintQuickLoading},
    {S::MENU_LOADING, D::paintState_LoadMenu},
    {S::GAME, D::paintState_Game},
    {S::RETRY_OR_GIVE_UP, D::paintState_BuildingFailed},
    {S::BANNERS, D::paintState_Success},
    {S::SUCCESS_CLOSE, D::paintState_LikedTheLevel},
    {S::NEXT_LEVEL_CLOSE, D::paintState_FadeOutToLevelInfo},
    {S::RESTART_FADE_IN, D::paintState_FadeInRestartConfirm},
    {S::QUIT_FADE_IN, D::paintState_FadeInRestartConfirm},
    {S::RESTARTING, D::paintState_RestartBuilding},
    {S::QUITTING, D::paintState_ToQuitToMenu},
    {S::GIVING_UP, D::paintState_ToQuitToMenu},
    {S::GAME_TO_RANKS, D::paintState_FadeOutToDisplayRankings2},
    {S::RANKS_FADE_IN, D::paintState_FadeInToDisplayRankings},
    {S::RANKS_AFTER_BUILDING, D::paintState_DisplayRankings},
    {S::MENU_RANKS_OUT, D::paintState_FadeOutToRankingsBack},
    {S::RANKING_COMMENT_OUT, D::paintState_FadeOutToChooseBuilding2},
    {S::MENU_RANKS_IN, D::paintState_FadeInToMenuRankings},
    {S::MENU_RANKS, D::paintState_MenuRankings},
    {S::FAREWELL, D::paintWhiteAndGoOn},
    {S::FAREWELL_2, D::paintWhiteAndGoOn},

    // Menus, options, pause and confirmations.
    {S::MAIN_MENU, D::paintState_MainMenu},
    {S::MENU_OPENING, D::paintState_BackToMainMenu},
    {S::BACK_TO_MENU, D::paintState_BackToMainMenu},
    {S::PLAY_FRAME, D::fadeTextBoxFrame_fromMainMenuSelection},
    {S::EXIT_FRAME, D::paintState_SlideInPage},
    {S::OPTIONS, D::paintState_OptionsMenu},
    {S::OPTIONS_FADE_IN, D::paintState_FadeInOptionsMenu},
    {S::SETTINGS_SAVE_CLOSE, D::paintState_FadeInSaveOptions},
    {S::EASY_MODE_FADE_IN, D::paintState_FadeInOptionsHelp},
    {S::EASY_MODE_EXPLAINED, D::paintState_OptionsHelp},
    {S::RESET_FRAME_IN, D::paintState_ToResetGameConfirm},
    {S::RESET_QUESTION, D::paintState_ResetGameConfirm},
    {S::OPTIONS_FRAME_BACK, D::paintState_BackToOptionsMenu},
    {S::RESET_DONE, D::paintState_ResetGame},
    {S::PAUSE_MENU, D::paintState_PauseMenu},
    {S::PAUSE_FADE_IN, D::paintState_FadeInPauseMenu},
    {S::RESUME_FADE, D::paintState_FadeInToGameFromPause},
    {S::FIRST_HELP_TO_GAME, D::paintState_FadeInToGame2},
    {S::RESTART_QUESTION, D::paintState_PauseConfirm},
    {S::QUIT_QUESTION, D::paintState_PauseConfirm},
    {S::ABANDON_QUESTION, D::paintState_AbandonConfirm},
    {S::SETTINGS_NOT_SAVED, D::paintState_InGameAlert},
    {S::MORE_GAMES_QUESTION, D::paintState_BrowserQuestion},
    {S::MORE_GAMES_QUESTION_2, D::paintState_BrowserQuestion},
    {S::MORE_GAMES_NOTICE, D::paintState_BrowserAlert},
    {S::MORE_GAMES_FADE, D::paintState_ToLoadGetMoreGamesSimple},
    {S::PROGRESS_NOT_SAVED, D::paintState_StartUpAlert},
    {S::MORE_GAMES_UNAVAILABLE, D::paintState_InitializationFailed},

    // Help and about pages.
    {S::ABOUT_FADE_IN, D::paintState_FadeInToAboutView},
    {S::ABOUT, D::paintState_AboutView},
    {S::ABOUT_PAGE_TURN, D::paintState_ChangeAboutView},
    {S::FIRST_HELP_FADE_IN, D::paintState_FadeInFirstHelp},
    {S::HELP_FADE_IN, D::paintState_FadeInHelpMenu},
    {S::HELP, D::paintState_HelpView},
    {S::HELP_PAGE_TURN, D::paintState_ChangeHelpView},

    // Building choice and comments.
    {S::CHOICE_FADE_IN, D::paintState_FadeInChooseBuilding4},
    {S::CHOICE, D::paintState_ChooseBuilding},
    {S::CHOICE_PAGE_TURN, D::paintState_CardLeaves},
    {S::CHOICE_CONFIRM_OUT, D::paintState_ConfirmLeaves},
    {S::CHOICE_HELP_OUT, D::paintState_ConfirmLeaves},
    {S::CHOICE_CONFIRM_IN, D::paintState_ConfirmArrives},
    {S::CHOICE_HELP_IN, D::paintState_ConfirmArrives},
    {S::CHOICE_HELP, D::paintState_ConfirmWaits},
    {S::CHOICE_SECOND_VOICE, D::paintState_ConfirmWaits},
    {S::CHOICE_CONFIRM, D::paintState_ConfirmAsks},
    {S::CHOICE_FIRST_VOICE_OUT, D::paintState_FadeOutChoooseBuildingComment},
    {S::CHOICE_SECOND_VOICE_IN, D::paintState_FadeInAnotherChooseBuildingComment},
    {S::CHOICE_TO_GAME, D::paintState_FadeToLoadGameResources},
    {S::COMMENT_FADE_IN, D::paintState_FadeInComment},
    {S::BUILDING_COMMENT, D::paintState_BuildingComment},
    {S::BUILDING_COMMENT_OUT, D::paintState_CommentLeaves},
    {S::SECOND_COMMENT_IN, D::paintState_CommentArrives},
    {S::COMMENT_AT_REST, D::paintState_CommentWaits},
    {S::RANKING_COMMENT, D::paintState_RankingComment},
    {S::FAILURE_QUESTION, D::paintState_CommentAsks},
    {S::FAILURE_COMMENT_OUT, D::paintState_CommentLeavesHappy},
    {S::EASY_MODE_OUT, D::paintState_CommentBackToOptions},
    {S::PAUSE_COMMENT_OUT, D::paintState_CommentBackToPause},
    {S::COMMENT_TO_RANKS, D::paintState_FadeOutToDisplayRankings},
    {S::EASY_MODE_NO_RANKS, D::paintState_FadeOutToDisplayRankings3},
};

constexpr std::array<D::Painter, CStates::COUNT> byState() {
    // The empty braces set every entry to null, which is how a state without a row is recognised
    // later.
    std::array<D::Painter, CStates::COUNT> painters{};
    // The state number is used as an index unchecked, but this runs in a constant expression, so a
    // number outside the array stops the build instead of writing past its end.
    for (const D::Row& row : ROWS) painters[row.state] = row.paint;
    return painters;
}

// Being constexpr, the table is complete before any code runs and does not depend on the order in
// which other statics are set up.
constexpr std::array<D::Painter, CStates::COUNT> PAINTERS = byState();

} // namespace

Dispatch::Painter Dispatch::painterOf(int state) {
    // The range is tested before the array is read, so NONE, anything below it, and COUNT or above
    // give null, the same answer as for a state without a row.
    return state > CStates::NONE && state < CStates::COUNT ? PAINTERS[state] : nullptr;
}

void Dispatch::paintState() {
    // The painter is fetched once, before it runs. Even if it triggers an event that changes the
    // state, no second painter runs in this call; the new state is painted by a later one.
    if (Painter paint = painterOf(_currentState)) paint();
}

// This is for states that only pass through. It triggers DONE on its very first call, with no
// minimum time, unlike the painters that use postDoneAfter.
void Dispatch::paintWhiteAndGoOn() {
    ScreenBasics::g()->fillElement(CirrowGraphics::WHITE);
    trigger(CEvents::DONE);
}

// The main loop's painting step is defined here, beside the table, and is the way in to all the
// painters.
void MainLoop::_paintState() {
    Dispatch::paintState();
}

} // namespace defaultpkg::quarn
