#pragma once

#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/screens/ScreenBasics.h"

namespace defaultpkg::quarn {

// The menus' moving wallpaper, a strip of alternating tiles under an overlay
// that drifts twice as fast, the game's title over the main menu, and the
// picture at the foot of the options and pause menus.
struct MenuBackground : ScreenBasics {
    static constexpr int TILE_WIDTH = 332;
    static constexpr int TILE_CYCLE = 8 * TILE_WIDTH;
    static constexpr int OVERLAY_CYCLE = 1690;
    static constexpr int OVERLAY_START_X = -666;
    static constexpr int OVERLAY_Y = -64;
    static constexpr int MENU_TITLE_TOP = 8;
    static constexpr int MENU_TITLE_CLEARANCE = 10; // between the title and the first item
    static constexpr int BOTTOM_PICTURE_Y_PERCENT = 79;
    static constexpr int BOTTOM_PICTURE_MS = 3000; // each picture stays this long
    static constexpr int MENU_MUSIC_DELAY_MS = 800;
    static constexpr int MENU_MUSIC_VOLUME = 80;
    static constexpr int PAUSE_MENU_STATE = CStates::PAUSE_MENU;

    static void paintMenuBackground();
    static void paintMenuTitle();
    // The first line below the title that the main menu's items may use.
    static int menuTitleFoot();
    static void paintMenuBottomPicture();
    // The menu music, once it is due, starts a little after a menu appears;
    // the pause menu lets the game's music go on.
    static void startMenuMusicWhenDue();
    static int overlayX(int tick) { return (2 * tick) % OVERLAY_CYCLE + OVERLAY_START_X; }
};

} // namespace defaultpkg::quarn
