#include "defaultpkg/AppMDZQuarn/screens/Shade.h"

namespace defaultpkg::quarn {

void Shade::paintShade(Graphics g, int, int type) {
    int t = std::min(FlowRules::timeInState(), IRIS_MS);
    switch (type) {
    case PLAIN_COVER:
        g->setColor(Frames::DUSK);
        g->fillRect(0, 0, g->getClipWidth(), g->getClipHeight());
        break;
    case IRIS_CLOSES:
        paintShade_transitionBall(g, IRIS_MS, t, CENTRE_X, CENTRE_Y);
        playShadeSound(IRIS_CLOSE_SOUND);
        break;
    case IRIS_OPENS:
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
    if (lastFadeSoundTime >= 0 && now - lastFadeSoundTime <= SOUND_SPACING_MS) return;
    playSoundEffect(sound, FULL_VOLUME);
    lastFadeSoundTime = now;
}

void Shade::paintShade_transitionBall(Graphics g, int duration, int remaining, int cx, int cy) {
    iris_tick(cx, cy, duration - remaining, duration);
    iris_draw(g, cx, cy);
}

void Shade::iris_tick(int cx, int cy, int progress, int duration) {
    int farthest = std::max(std::max(cx, SCREEN_W - cx), std::max(cy, SCREEN_H - cy));
    int radius = farthest * IRIS_REACH_PERCENT / 100;
    if (duration != 0) {
        int angle = ((std::min(duration, progress) << 7) / duration + 3 * QUARTER_TURN) & 511;
        radius += scaleBy(sine(angle), radius);
    }
    iris_radius = radius;
    int half = IRIS_WHOLE_MOVE_AMOUNT / 2;
    for (int k = 0; k < IRIS_POINT_COUNT; ++k) {
        iris_middleX[k] = scaleBy(cosine(iris_angle[k]), radius) + half;
        iris_middleY[k] = scaleBy(sine(iris_angle[k]), radius) + half;
    }
}

void Shade::iris_draw(Graphics g, int cx, int cy) {
    // An angle unit of a turn's 512 spans radius / 81 pixels of the ring.
    constexpr int UNITS_PER_RADIAN = 81;
    int angleStep = std::max(1, IRIS_CHORD_PX * UNITS_PER_RADIAN / std::max(iris_radius, 1));
    int half = IRIS_WHOLE_MOVE_AMOUNT / 2;
    g->translate(cx - half, cy - half);
    g->setColor(Frames::DUSK);
    for (int k = IRIS_POINT_COUNT - 1; k >= 0; --k)
        fillIrisSector(g, k, (k + 1) & (IRIS_POINT_COUNT - 1), angleStep);
    g->translate(half - cx, half - cy);
}

// The cover between outline points k and j: the straight stretch of the
// square's border outside, the ring's arc between their angles inside.
void Shade::fillIrisSector(Graphics g, int k, int j, int angleStep) {
    int half = IRIS_WHOLE_MOVE_AMOUNT / 2;
    int span = (iris_angle[j] - iris_angle[k]) & 511;
    int outerX = iris_endX[k], outerY = iris_endY[k];
    int innerX = iris_middleX[k], innerY = iris_middleY[k];
    for (int a = std::min(angleStep, span);; a = std::min(a + angleStep, span)) {
        bool last = a >= span;
        int nextOuterX = last ? iris_endX[j] : iris_endX[k] + (iris_endX[j] - iris_endX[k]) * a / span;
        int nextOuterY = last ? iris_endY[j] : iris_endY[k] + (iris_endY[j] - iris_endY[k]) * a / span;
        int angle = (iris_angle[k] + a) & 511;
        int nextInnerX = last ? iris_middleX[j] : scaleBy(cosine(angle), iris_radius) + half;
        int nextInnerY = last ? iris_middleY[j] : scaleBy(sine(angle), iris_radius) + half;
        g->fillTriangle(outerX, outerY, nextOuterX, nextOuterY, innerX, innerY);
        g->fillTriangle(innerX, innerY, nextOuterX, nextOuterY, nextInnerX, nextInnerY);
        if (last) return;
        outerX = nextOuterX, outerY = nextOuterY, innerX = nextInnerX, innerY = nextInnerY;
    }
}

} // namespace defaultpkg::quarn
