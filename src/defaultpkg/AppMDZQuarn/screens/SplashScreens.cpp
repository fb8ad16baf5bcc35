/*
 * Plays the start-up splashes one after another and then hands over to the menu's loading. Each
 * frame paintState_SplashScreen measures the time since _splashStartTime and paints the current
 * splash over the earlier ones at rest. When its time is up, nextSplash loads the following
 * picture, or finishSplashes records the end. The later states repaint the game splash from its
 * kept copy until paintState_LoadMenu drops the pictures.
 */
#include "defaultpkg/AppMDZQuarn/screens/SplashScreens.h"

namespace defaultpkg::quarn {

int SplashScreens::slideOffset(int width, int duration, int time) {
    int slide = std::min(duration, SPLASH_SLIDE_MS);
    // A zero duration always returns here, which is how paintSplashAtRest gets a still picture.
    // Otherwise a 1024 wide element slides over 1034, from 1024 to about -10, and then settles at
    // 0.
    if (time >= slide) return 0;
    return width - easeOut(width + SPLASH_SLIDE_OVERSHOOT, time, slide);
}

int SplashScreens::gameSplashOffsetY(Reference<Image> image) {
    if (!image || image->getHeight() < TALL_IMAGE) return 0;
    // The picture is drawn centred, so this offset puts the foot of a tall one 11 below the
    // screen's. On a 768 high screen an 800 high picture gets 11 - 16 = -5 and spans -21 to 779.
    return TALL_IMAGE_RAISE - ((image->getHeight() - SCREEN_H) >> 1);
}

bool SplashScreens::paintSplashImage(Reference<Image> image, int duration, int time, int offsetY,
                                     bool letterbox) {
    bool done = time > duration;
    // A missing picture still runs out its time, so the sequence goes on without it.
    if (!image) return done;
    Graphics g = ScreenBasics::g();
    int width = g->getElementWidth();
    int height = g->getElementHeight();
    int x = slideOffset(width, duration, time);
    bool boxed = letterbox && image->getHeight() >= TALL_IMAGE;
    if (boxed) {
        g->saveClip();
        g->setClip(0, LETTERBOX_TOP, SCREEN_W, LETTERBOX_BOTTOM - LETTERBOX_TOP + 1);
    }
    g->drawImage(image, x + width / 2, offsetY + height / 2, ANCHOR_CENTRE);
    if (boxed) {
        // The lines follow the sliding picture with 4 percent of its width free at either end: for
        // a 1000 wide picture, an inset of 40 and a length of 920.
        int left = image->getWidth() / LINE_INSET_DIVISOR + ((width - image->getWidth()) >> 1) + x;
        int length = image->getWidth() * LINE_LENGTH_PERCENT / 100;
        g->setColor(LETTERBOX_LINE);
        g->drawHorizontalLine(left, LETTERBOX_TOP, left + length);
        g->drawHorizontalLine(left, LETTERBOX_BOTTOM, left + length);
        g->restoreClip();
    }
    return done;
}

bool SplashScreens::paintGameSplashImage(Reference<Image> image, int time, bool letterbox) {
    return paintSplashImage(image, SPLASH_MS, time, gameSplashOffsetY(image), letterbox);
}

void SplashScreens::paintEmptySplashScreen() {
    if (!splashBG) splashBG = Image::createImage(SPLASH_BG_FILE);
    if (!splashBGFlipX) splashBGFlipX = Image::createImage(SPLASH_BG_FLIPX_FILE);
    // Besides a missing file, this keeps a zero width out of the division below.
    if (!splashBG || splashBG->getWidth() < 1) return;
    Graphics g = ScreenBasics::g();
    int tile = splashBG->getWidth();
    // Drawn from the right, as pairs of the tile and its mirror image.
    for (int n = SCREEN_W / tile; n >= 0; --n) {
        g->drawImage(splashBG, 2 * tile * n, 0, ANCHOR_TOP_LEFT);
        if (splashBGFlipX) g->drawImage(splashBGFlipX, 2 * tile * n + tile, 0, ANCHOR_TOP_LEFT);
    }
}

bool SplashScreens::paintSimpleSplash(Reference<Image> image, int duration, int time, int offsetY) {
    paintEmptySplashScreen();
    return paintSplashImage(image, duration, time, offsetY, false);
}

bool SplashScreens::paintSplash_Tallowmere(int time) {
    paintEmptySplashScreen();
    paintSplashAtRest(splashMDZ);
    return paintSplashImage(splash, SPLASH_MS, time, 0, false);
}

bool SplashScreens::paintSplash_Game(int time) {
    paintEmptySplashScreen();
    paintSplashAtRest(splashMDZ);
    paintSplashAtRest(splashTallowmere);
    bool done = paintGameSplashImage(splash, time, true);
    // Posted in each frame painted after the time is up, until the flow leaves this state;
    // finishSplashes, by contrast, acts only once.
    if (done && FlowRules::timeInState() > 0) postPrimary();
    return done;
}

void SplashScreens::paintState_SplashScreen() {
    int now = _clock->getTime();
    int time = now - _splashStartTime;
    bool done;
    switch (_splashToShow) {
    case PUBLISHER:
        done = paintSimpleSplash(splash, SPLASH_MS, time, 0);
        break;
    case DEVELOPER:
        done = paintSplash_Tallowmere(time);
        break;
    case GAME:
        done = paintSplash_Game(time);
        break;
    default:
        return;
    }
    if (!done) return;
    if (_splashToShow < GAME)
        nextSplash(now);
    else
        finishSplashes();
}

// The next image is loaded in the frame where the last one ended and first
// drawn in the frame after.
void SplashScreens::nextSplash(int now) {
    hook_unloadSplashScreen();
    ++_splashToShow;
    requestFullRepaint();
    loadSplash(_splashToShow);
    // now was read before the picture was loaded, so loading time counts towards the slide: after
    // a load of over 300 ms the splash first appears already at rest.
    _splashStartTime = now;
}

// The splashes being shown is a condition of the flow, so the state's
// commands may have changed with it.
void SplashScreens::finishSplashes() {
    if (_splashScreensShown) return;
    _splashScreensShown = true;
    refreshCommands();
    requestFullRepaint();
}

void SplashScreens::paintState_SplashScreensShown() {
    paintEmptySplashScreen();
    // SPLASH_MS lies past the 300 ms slide, so the picture stands still.
    paintGameSplashImage(splashGame, SPLASH_MS, true);
}

void SplashScreens::paintState_Intro() {
    paintState_SplashScreensShown();
    postDoneAfter(0);
}

void SplashScreens::paintState_ToLoadMenu() {
    paintState_SplashScreensShown();
    paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, IRIS_CLOSES);
    // The wait equals the iris time, so the state ends as the opening reaches nothing.
    postDoneAfter(IRIS_MS);
}

void SplashScreens::paintState_LoadMenu() {
    setNull(splashBG, splashBGFlipX, splashTallowmere, splashMDZ, splashGame);
    Frames::paintProgressBar(0);
}

} // namespace defaultpkg::quarn
