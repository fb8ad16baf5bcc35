/*
 * Draws the white cover of a state change from the time spent in the state. Each frame iris_tick
 * sets the 32 points of the opening on a circle, and iris_draw fills from them out to the border
 * points, leaving the middle clear. The point arrays are shared through Transitions and must be
 * allocated and filled before the first iris frame.
 */
#include "defaultpkg/AppMDZQuarn/screens/Shade.h"

namespace defaultpkg::quarn {

void Shade::paintShade(Graphics g, int, int type) {
    int t = std::min(FlowRules::timeInState(), IRIS_MS);
    switch (type) {
    case WHITE_COVER:
        g->setColor(CirrowGraphics::WHITE);
        g->fillRect(0, 0, g->getClipWidth(), g->getClipHeight());
        break;
    case IRIS_CLOSES:
        paintShade_transitionBall(g, IRIS_MS, t, CENTRE_X, CENTRE_Y);
        playShadeSound(IRIS_CLOSE_SOUND);
        break;
    case IRIS_OPENS:
        // A finished opening leaves the screen uncovered, while a finished closing keeps being
        // drawn with its radius at 0.
        if (t >= IRIS_MS) break;
        paintShade_transitionBall(g, IRIS_MS, IRIS_MS - t, CENTRE_X, CENTRE_Y);
        playShadeSound(IRIS_OPEN_SOUND);
        break;
    default:
        break;
    }
}

void Shade::playShadeSound(int sound) {
    int now = _clock->getTime();
    if (FlowRules::timeInState() > SOUND_WINDOW_MS) return;
    // This runs every frame; the 1100 ms spacing outlasts the 999 ms window, so one state cannot
    // sound twice. A negative time means nothing has sounded yet.
    if (lastFadeSoundTime >= 0 && now - lastFadeSoundTime <= SOUND_SPACING_MS) return;
    playSoundEffect(sound, AudioPlayer::FULL_VOLUME);
    lastFadeSoundTime = now;
}

void Shade::paintShade_transitionBall(Graphics g, int duration, int remaining, int cx, int cy) {
    iris_tick(cx, cy, duration - remaining, duration);
    iris_draw(g, cx, cy);
}

void Shade::iris_tick(int cx, int cy, int progress, int duration) {
    int farthest = std::max(std::max(cx, SCREEN_W - cx), std::max(cy, SCREEN_H - cy));
    int radius = farthest * IRIS_REACH_PERCENT / 100;
    // With 512 as the farthest edge the full radius is 614; a zero duration skips the easing and
    // keeps that.
    if (duration != 0) radius = easeIn(radius, std::min(duration, progress), duration);
    int half = IRIS_WHOLE_MOVE_AMOUNT / 2;
    for (int k = 0; k < IRIS_POINT_COUNT; ++k) {
        iris_middleX[k] = scaleBy(cosine(iris_angle[k]), radius) + half;
        iris_middleY[k] = scaleBy(sine(iris_angle[k]), radius) + half;
    }
}

void Shade::iris_draw(Graphics g, int cx, int cy) {
    int half = IRIS_WHOLE_MOVE_AMOUNT / 2;
    g->translate(cx - half, cy - half);
    g->setColor(CirrowGraphics::WHITE);
    for (int k = IRIS_POINT_COUNT - 1; k >= 0; --k) {
        // The mask joins point 31 back to point 0, which works only while the count is a power of
        // two.
        int j = (k + 1) & (IRIS_POINT_COUNT - 1);
        g->fillTriangle(iris_endX[k], iris_endY[k], iris_endX[j], iris_endY[j], iris_middleX[k],
                        iris_middleY[k]);
        g->fillTriangle(iris_middleX[k], iris_middleY[k], iris_endX[j], iris_endY[j], iris_middleX[j],
                        iris_middleY[j]);
    }
    g->translate(half - cx, half - cy);
}

} // namespace defaultpkg::quarn
