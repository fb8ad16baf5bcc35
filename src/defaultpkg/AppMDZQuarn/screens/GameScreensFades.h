#pragma once

#include "defaultpkg/AppMDZQuarn/screens/CommentScreens.h"

namespace defaultpkg::quarn {

// The fades over the game when a building is restarted or left: the keeper
// stays on the screen as the iris closes, and the restart question's frame
// grows over the darkened game.
struct GameScreensFades : CommentScreens {
    static constexpr int QUIT_FADE_MS = 1000;
    static constexpr int CONFIRM_FADE_MS = 300;

    static void paintState_RestartBuilding() { paintClosingOverGame(); }
    static void paintState_ToQuitToMenu() { paintClosingOverGame(); }
    static void paintState_FadeInRestartConfirm();

private:
    static void paintClosingOverGame();
};

} // namespace defaultpkg::quarn
