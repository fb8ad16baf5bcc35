/*
 * Fits the surface into the drawable area and maps window points back through that same fit, so
 * input lands on what is shown.
 */
#include "Letterbox.h"

#include <algorithm>
#include <cmath>

namespace host {

Letterbox fitSurface(int drawableWidth, int drawableHeight, int surfaceWidth, int surfaceHeight) {
    if (drawableWidth <= 0 || drawableHeight <= 0) return {};
    // The tighter axis decides: 1024x768 in 1920x1080 gives min(1.875, 1.40625), so a 1440x1080
    // box at x 240, y 0.
    double scale = std::min(double(drawableWidth) / surfaceWidth, double(drawableHeight) / surfaceHeight);
    Letterbox box;
    box.width = std::clamp(int(std::lround(surfaceWidth * scale)), 1, drawableWidth);
    box.height = std::clamp(int(std::lround(surfaceHeight * scale)), 1, drawableHeight);
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

SurfacePoint windowToSurface(double windowX, double windowY, int windowWidth, int windowHeight,
                             int drawableWidth, int drawableHeight, int surfaceWidth, int surfaceHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return {};
    Letterbox box = fitSurface(drawableWidth, drawableHeight, surfaceWidth, surfaceHeight);
    if (box.width == 0 || box.height == 0) return {};
    double pixelX = windowX * drawableWidth / windowWidth;
    double pixelY = windowY * drawableHeight / windowHeight;
    // Rounding down keeps points just left of the box outside: -0.36 becomes -1, where truncation
    // would give column 0.
    return {int(std::floor((pixelX - box.x) * surfaceWidth / box.width)),
            int(std::floor((pixelY - box.y) * surfaceHeight / box.height))};
}

} // namespace host
