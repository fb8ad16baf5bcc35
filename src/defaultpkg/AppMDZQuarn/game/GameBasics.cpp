/*
 * Supplies a clock corrected for checkpoints, random draws and integer trigonometry.
 */
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"

#include "defaultpkg/Clock.h"

namespace defaultpkg::quarn {

int GameBasics::gameTime() {
    int now = gameClock->getTime();
    // A negative restore_time means no correction is applied.
    return restore_time >= 0 ? now - (restore_time - store_time) : now;
}

int GameBasics::randomAbs() {
    int value = Clock::nextRandomInt();
    // Negating INT32_MIN would overflow.
    if (value == INT32_MIN) return 0;
    return value < 0 ? -value : value;
}

int GameBasics::randomBelow(int n) {
    return randomAbs() % n;
}

int GameBasics::sine(int angle) {
    // The mask also wraps negative angles; the quadrant mirrors index 0 to 128, so 300 gives
    // -_sin[44].
    int a = angle & 511;
    switch (a >> 7) {
    case 0:
        return _sin[a];
    case 1:
        return _sin[256 - a];
    case 2:
        return -_sin[a - 256];
    default:
        return -_sin[512 - a];
    }
}

int GameBasics::angleTowards(int dx, int dy) {
    if (dx == 0 && dy == 0) return 0;
    int64_t ay = dy < 0 ? -int64_t(dy) : int64_t(dy);
    int64_t x = dx;
    int64_t r;
    int base;
    if (dx >= 0) {
        r = ((x - ay) << 12) / (ay + x);
        base = 64;
    } else {
        r = ((ay + x) << 12) / (ay - x);
        base = 192;
    }
    int64_t linear = (r * 0x4FFF0) >> 12;
    int64_t cubic = (((r * ((r * r) >> 12)) >> 12) * 0xFFEF) >> 12;
    int angle = base - static_cast<int>((linear - cubic) >> 12);
    // For dx 5, r is 0 at dy 5 or -5, giving 64 and 448.
    return dy < 0 ? 512 - angle : angle;
}

} // namespace defaultpkg::quarn
