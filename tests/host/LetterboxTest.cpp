#include "Letterbox.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    int drawableWidth, drawableHeight;
    host::Letterbox expected;
};

TEST(Letterbox, FitsTheSurfaceBetweenBars) {
    const FitCase cases[] = {
        {1024, 768, {0, 0, 1024, 768}},    // exact fit, no bars
        {2048, 1536, {0, 0, 2048, 1536}},  // high density: twice the pixels
        {1280, 768, {128, 0, 1024, 768}},  // bars left and right
        {1024, 1000, {0, 116, 1024, 768}}, // bars above and below
        {512, 600, {0, 108, 512, 384}},    // smaller than the surface
    };
    for (const FitCase& fit : cases) {
        host::Letterbox box = host::fitSurface(fit.drawableWidth, fit.drawableHeight, 1024, 768);
        EXPECT_EQ(box.x, fit.expected.x) << fit.drawableWidth << "x" << fit.drawableHeight;
        EXPECT_EQ(box.y, fit.expected.y) << fit.drawableWidth << "x" << fit.drawableHeight;
        EXPECT_EQ(box.width, fit.expected.width) << fit.drawableWidth << "x" << fit.drawableHeight;
        EXPECT_EQ(box.height, fit.expected.height) << fit.drawableWidth << "x" << fit.drawableHeight;
    }
}

TEST(Letterbox, MapsWindowPointsBackToTheSurface) {
    struct MapCase {
        double x, y;
        int windowWidth, windowHeight, drawableWidth, drawableHeight;
        int surfaceX, surfaceY;
    };
    const MapCase cases[] = {
        {100.9, 200.7, 1024, 768, 1024, 768, 100, 200}, // same size: truncated
        {300, 400, 1280, 768, 1280, 768, 172, 400},     // left bar of 128
        {256, 246, 512, 600, 512, 600, 512, 276},       // half scale, top bar of 108
        {100, 50, 1024, 768, 2048, 1536, 100, 50},      // high density: window units, not pixels
        {10, 300, 1280, 768, 1280, 768, -118, 300},     // inside the bar: off the surface
        {1300, -20, 1280, 768, 1280, 768, 1172, -20},   // outside the window: the drag goes on
    };
    for (const MapCase& map : cases) {
        host::SurfacePoint point = host::windowToSurface(map.x, map.y, map.windowWidth, map.windowHeight,
                                                         map.drawableWidth, map.drawableHeight, 1024, 768);
        EXPECT_EQ(point.x, map.surfaceX) << map.x << "," << map.y;
        EXPECT_EQ(point.y, map.surfaceY) << map.x << "," << map.y;
    }
}

} // namespace
