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
