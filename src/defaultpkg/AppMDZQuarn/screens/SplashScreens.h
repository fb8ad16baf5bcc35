#pragma once

#include "defaultpkg/AppMDZQuarn/screens/Shade.h"
#include "defaultpkg/AppMDZQuarn/screens/Splash.h"

namespace defaultpkg::quarn {

// The start-up splashes: each slides in from the right over the ones before
// it on a background tiled from one picture and its mirror image.
struct SplashScreens : Shade {
    static constexpr int SPLASH_MS = 2000;
    static constexpr int SPLASH_SLIDE_MS = 300;
    static constexpr int SPLASH_SLIDE_OVERSHOOT = 10; // the slide ends this far left of the rest position
    static constexpr int AT_REST_MS = 1000;           // a time past the slide of a zero-length splash
    static constexpr int TALL_IMAGE = 769;
    static constexpr int TALL_IMAGE_RAISE = 11;
    static constexpr int LETTERBOX_TOP = 13;
    static constexpr int LETTERBOX_BOTTOM = 754;
    static constexpr int LETTERBOX_LINE = 0xAAAAAA;
    static constexpr int LINE_INSET_DIVISOR = 25;
    static constexpr int LINE_LENGTH_PERCENT = 92;

    static bool paintSplashImage(Reference<Image> image, int duration, int time, int offsetY, bool letterbox);
    static bool paintGameSplashImage(Reference<Image> image, int time, bool letterbox);
    static void paintEmptySplashScreen();
    static bool paintSimpleSplash(Reference<Image> image, int duration, int time, int offsetY);
    static bool paintSplash_Tallowmere(int time);
    static bool paintSplash_Game(int time);
    static void paintSplashAtRest(Reference<Image> image) {
        paintSplashImage(image, 0, AT_REST_MS, 0, false);
    }

    static void paintState_SplashScreen();
    static void paintState_SplashScreensShown();
    static void paintState_Intro();
    static void paintState_ToLoadMenu();
    static void paintState_LoadMenu();

    // Where the splash stands after time ms of its slide across an element
    // width wide.
    static int slideOffset(int width, int duration, int time);
    static int gameSplashOffsetY(Reference<Image> image);

private:
    static void nextSplash(int now);
    static void finishSplashes();
};

} // namespace defaultpkg::quarn
