/*
 * Sets up and loads the splash pictures. startSplashFiles must run before loadSplash, since the
 * loaders read the file names it sets; it also drops the splash and background pictures held so
 * far.
 */
#include "defaultpkg/AppMDZQuarn/screens/Splash.h"

namespace defaultpkg::quarn {

void Splash::startSplashState() {
    _legalImage = nullptr;
}

void Splash::startSplashFiles() {
    MDZ_SPLASH_FILE = text(u"/splash-mdz.png");
    TALLOWMERE_SPLASH_FILE = text(u"/splash-tlw.png");
    LICENSOR_SPLASH_FILE = text(u"/splash-licensor.png");
    GAME_SPLASH_FILE = text(u"/splash-game.png");
    SPLASH_BG_FILE = text(u"/splash-bg.png");
    SPLASH_BG_FLIPX_FILE = text(u"/splash-bg-flipx.png");
    OUTRO_SPLASH_FILE = MDZ_SPLASH_FILE;
    setNull(splash, splashBG, splashBGFlipX, splashMDZ, splashTallowmere, splashGame);
}

void Splash::loadSplash(int which) {
    switch (which) {
    case PUBLISHER:
        loadSplash_MDZ();
        break;
    case DEVELOPER:
        loadSplash_Tallowmere();
        break;
    case GAME:
        loadSplash_Game();
        break;
    // Another number leaves the picture on show as it was.
    default:
        break;
    }
}

} // namespace defaultpkg::quarn
