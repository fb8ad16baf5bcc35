#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"
#include "javax/microedition/lcdui/Image.h"

namespace defaultpkg::quarn {

// The splash sequence: its image files, the images kept after their
// screens, and its progress.
struct Splash {
    using Image = javax::microedition::lcdui::Image;

    static inline Reference<Image> _legalImage;
    static inline int _splashToShow;
    static inline bool _splashScreensShown;
    static inline int _splashStartTime;

    static inline Reference<String> MDZ_SPLASH_FILE;
    static inline Reference<String> TALLOWMERE_SPLASH_FILE;
    static inline Reference<String> LICENSOR_SPLASH_FILE;
    static inline Reference<String> GAME_SPLASH_FILE;
    static inline Reference<String> SPLASH_BG_FILE;
    static inline Reference<String> SPLASH_BG_FLIPX_FILE;
    static inline Reference<String> OUTRO_SPLASH_FILE; // the publisher's
    static inline Reference<Image> splash;             // the one on show
    static inline Reference<Image> splashBG;
    static inline Reference<Image> splashBGFlipX;
    static inline Reference<Image> splashMDZ;
    static inline Reference<Image> splashTallowmere;
    static inline Reference<Image> splashGame;

    static constexpr int PUBLISHER = 0;
    static constexpr int DEVELOPER = 1;
    static constexpr int GAME = 2;

    static void startSplashState();
    static void startSplashFiles();

    // Each loads its image into splash and keeps a copy for the later
    // splashes to draw beneath theirs; a missing file leaves both null.
    static void loadSplash_MDZ() { splashMDZ = splash = Image::createImage(MDZ_SPLASH_FILE); }
    static void loadSplash_Tallowmere() {
        splashTallowmere = splash = Image::createImage(TALLOWMERE_SPLASH_FILE);
    }
    static void loadSplash_Game() { splashGame = splash = Image::createImage(GAME_SPLASH_FILE); }
    static void loadSplash(int which);
    static void hook_unloadSplashScreen() {
        if (_splashToShow >= PUBLISHER && _splashToShow <= GAME) splash = nullptr;
    }
    static void releaseHandles() {
        setNull(_legalImage, MDZ_SPLASH_FILE, TALLOWMERE_SPLASH_FILE, LICENSOR_SPLASH_FILE, GAME_SPLASH_FILE,
                SPLASH_BG_FILE, SPLASH_BG_FLIPX_FILE, OUTRO_SPLASH_FILE, splash, splashBG, splashBGFlipX,
                splashMDZ, splashTallowmere, splashGame);
    }
};

} // namespace defaultpkg::quarn
