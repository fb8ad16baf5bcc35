#pragma once

namespace host {

// Where the fixed-size drawing surface sits inside a window: scaled as large
// as it fits, keeping its shape, centred between black bars. Sizes and
// places are drawable pixels, y counted from the top.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

Letterbox fitSurface(int drawableWidth, int drawableHeight, int surfaceWidth, int surfaceHeight);

// A point of the window, in the window's own units (which may differ from
// drawable pixels on a high-density display), as a point of the surface.
// Points outside the letterbox map outside the surface, so a drag that
// leaves the picture keeps moving.
struct SurfacePoint {
    int x = 0;
    int y = 0;
};

SurfacePoint windowToSurface(double windowX, double windowY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight, int surfaceWidth, int surfaceHeight);

} // namespace host
