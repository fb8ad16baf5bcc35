#include "javax/microedition/lcdui/Graphics.h"

#include "javax/microedition/lcdui/Image.h"
#include "javax/microedition/lcdui/TextureLayout.h"

#include <GLES/gl.h>

#include <cmath>
#include <initializer_list>

namespace javax::microedition::lcdui {

using com::tallowmere::memory::ArrayReference;

namespace {

// A box is its left and top edge, its height above the ground, its width
// and its height on screen.
enum BoxField : int { BOX_LEFT, BOX_TOP, BOX_LEVEL, BOX_WIDTH, BOX_HEIGHT, BOX_INTS };

constexpr int SHADOW_FLOAT_LIMIT = 4006;
constexpr int FLOATS_PER_POINT = 3;
constexpr int FAN_TRIANGLES = 16;
constexpr float FAN_STEP = 0.39269908f; // pi / 8
constexpr int FIXED_SHIFT = 16;

struct Corner {
    int x, y, level;
};

// The point as far beyond itself, seen from the light, as the light reaches
// past the side it lies on; `reach` is radius / distance in 16.16.
Corner farCopy(const Corner& point, int centreX, int centreY, int z, int reach) {
    return {point.x + int((int64_t(point.x - centreX) * reach) >> FIXED_SHIFT),
            point.y + int((int64_t(point.y - centreY) * reach) >> FIXED_SHIFT),
            point.level + int((int64_t(point.level - z) * reach) >> FIXED_SHIFT)};
}

void put(float* out, int& floats, const Corner& corner) {
    out[floats++] = float(corner.x);
    out[floats++] = float(corner.y);
    out[floats++] = float(corner.level);
}

void putQuad(float* out, int& floats, const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    for (const Corner* corner : {&a, &b, &c, &a, &c, &d}) put(out, floats, *corner);
}

} // namespace

// Light only draws where no box or box shadow stands nearer in the depth
// buffer, so the shadows leave the ground dark.
void Graphics::drawLight(int x, int y, int z, int radius, ArrayReference<int> boxes, int count) {
    beginPrimitive(radius * radius);
    closeBatch();
    int centreX = x + _translateX, centreY = y + _translateY;
    int floats = 0;
    for (int at = 0; at + BOX_INTS <= count; at += BOX_INTS) {
        const int* box = &boxes[at];
        int left = box[BOX_LEFT] + _translateX, top = box[BOX_TOP] + _translateY;
        int right = left + box[BOX_WIDTH], bottom = top + box[BOX_HEIGHT];
        bool overlaps = right > centreX - radius && left < centreX + radius && bottom > centreY - radius &&
                        top < centreY + radius;
        if (!overlaps) continue;
        bool coversLight = centreX >= left && centreX < right && centreY >= top && centreY < bottom;
        if (coversLight && box[BOX_LEVEL] >= z) return;
        if (floats <= SHADOW_FLOAT_LIMIT)
            floats = writeLightShadows(centreX, centreY, z, radius, box, floats);
    }
    resumeBatching();
    // Depth left by an earlier light must not shade one that casts no shadow.
    bool shadowed = floats > 0;
    if (shadowed) drawLightShadows(floats);
    drawLightFan(centreX, centreY, radius, shadowed);
    resumeBatching();
}

// The box's top face, and for each side that faces away from the light, the
// ground it hides as far as the light reaches.
int Graphics::writeLightShadows(int centreX, int centreY, int z, int radius, const int* box, int floats) {
    int left = box[BOX_LEFT] + _translateX, top = box[BOX_TOP] + _translateY;
    int right = left + box[BOX_WIDTH], bottom = top + box[BOX_HEIGHT], level = box[BOX_LEVEL];
    Corner topLeft{left, top, level}, topRight{right, top, level};
    Corner bottomLeft{left, bottom, level}, bottomRight{right, bottom, level};
    float* out = _vertexArray;
    putQuad(out, floats, topLeft, topRight, bottomRight, bottomLeft);
    auto shadowOf = [&](const Corner& a, const Corner& b, int distance) {
        int reach = (radius << FIXED_SHIFT) / distance;
        putQuad(out, floats, a, b, farCopy(b, centreX, centreY, z, reach),
                farCopy(a, centreX, centreY, z, reach));
    };
    if (left < centreX) shadowOf(topLeft, bottomLeft, centreX - left);
    if (top < centreY) shadowOf(topLeft, topRight, centreY - top);
    if (right > centreX) shadowOf(topRight, bottomRight, right - centreX);
    if (bottom > centreY) shadowOf(bottomLeft, bottomRight, bottom - centreY);
    return floats;
}

// Only depth is written: the colour stays as it was.
void Graphics::drawLightShadows(int floats) {
    glVertexPointer(FLOATS_PER_POINT, GL_FLOAT, 0, _vertexArray);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_ONE);
    glDrawArrays(GL_TRIANGLES, 0, floats / FLOATS_PER_POINT);
    glDepthMask(GL_FALSE);
    glVertexPointer(2, GL_FLOAT, 0, _vertexArray);
}

// The current colour in the middle, fading to nothing at the rim.
void Graphics::drawLightFan(int centreX, int centreY, int radius, bool shadowed) {
    uint32_t middle = toRgbaOrder(_color), rim = toRgbaOrder(_color & ~Image::OPAQUE);
    int vertex = 0;
    auto add = [&](float x, float y, uint32_t color) {
        _vertexArray[2 * vertex] = x;
        _vertexArray[2 * vertex + 1] = y;
        _colorArray[vertex++] = color;
    };
    add(float(centreX), float(centreY), middle);
    for (int step = 0; step <= FAN_TRIANGLES; ++step) {
        float angle = float(step) * FAN_STEP;
        add(float(int(float(centreX) + float(radius) * std::cos(angle) + 0.5f)),
            float(int(float(centreY) + float(radius) * std::sin(angle) + 0.5f)), rim);
    }
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (shadowed) glEnable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLE_FAN, 0, vertex);
    glDisable(GL_DEPTH_TEST);
}

} // namespace javax::microedition::lcdui
