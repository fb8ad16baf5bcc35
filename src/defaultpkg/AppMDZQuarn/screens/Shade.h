#pragma once

#include "defaultpkg/AppMDZQuarn/screens/ScreenBasics.h"
#include "defaultpkg/AppMDZQuarn/screens/Transitions.h"

namespace defaultpkg::quarn {

// The cover drawn over a screen while the flow moves between states: the
// iris closing to white or opening from it, plain white, or nothing.
struct Shade : ScreenBasics, Transitions {
    enum ShadeType : int { IRIS_CLOSES = 0, IRIS_OPENS = 1, WHITE_COVER = 2, NO_SHADE = 3 };
    // The colour argument each caller passes: the game's screens, the menus'.
    static constexpr int GAME_SHADE_COLOUR = 2;
    static constexpr int MENU_SHADE_COLOUR = 3;
    static constexpr int IRIS_MS = 500;
    static constexpr int SOUND_WINDOW_MS = 999;   // a transition sounds in its state's first second
    static constexpr int SOUND_SPACING_MS = 1100; // and two close ones sound once
    static constexpr int IRIS_CLOSE_SOUND = CSounds::IRIS_CLOSE;
    static constexpr int IRIS_OPEN_SOUND = CSounds::IRIS_OPEN;
    static constexpr int IRIS_REACH_PERCENT = 120;
    static constexpr int CENTRE_X = 512;
    static constexpr int CENTRE_Y = 384;

    // The colour argument is taken and ignored: every cover is white.
    static void paintShade(Graphics g, int colour, int type);
    static void paintShade_transitionBall(Graphics g, int duration, int remaining, int cx, int cy);
    static void iris_tick(int cx, int cy, int progress, int duration);
    static void iris_draw(Graphics g, int cx, int cy);

private:
    static void playShadeSound(int sound);
};

} // namespace defaultpkg::quarn
