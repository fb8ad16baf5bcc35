/*
 * Draws a rectangle of an image as two textured triangles, upright or scaled, rotated and faded.
 * Both drawRegion forms work out four screen corners, call prepareBuffer with the image's texture,
 * and leave the vertices to addRegionVertices, which pairs each screen corner with a source corner
 * through the transform tables. beginPrimitive comes before prepareBuffer, and that before the
 * vertices. Anchors are resolved here, so the corners passed on are final positions.
 */
#include "javax/microedition/lcdui/Graphics.h"

#include "javax/microedition/lcdui/Image.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstdint>

namespace javax::microedition::lcdui {

using com::tallowmere::memory::Reference;

namespace {

constexpr uint32_t WHITE_RGB = 0x00FFFFFF;
constexpr int ALPHA_SHIFT = 24;
// Scales are fixed point: 4096 draws at full size, 2048 at half.
constexpr float SCALE_ONE = 4096.0f;
constexpr float ANGLE_UNIT = -0.012271847f; // -2 pi / 512: a positive angle turns anticlockwise
constexpr int TRANSFORM_BITS = 7;
constexpr int FIRST_EXCHANGING_TRANSFORM = 4;

// These values index the screen and source arrays as well as the columns of SOURCE_CORNERS, so all
// of them must keep this order.
enum Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

// For each transform, the corner of the source region that lands on the
// drawn rectangle's top-left, top-right, bottom-left and bottom-right.
constexpr Corner SOURCE_CORNERS[8][4] = {
    {TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT}, // none
    {BOTTOM_LEFT, BOTTOM_RIGHT, TOP_LEFT, TOP_RIGHT}, // mirror, rotated 180
    {TOP_RIGHT, TOP_LEFT, BOTTOM_RIGHT, BOTTOM_LEFT}, // mirror
    {BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT, TOP_LEFT}, // rotated 180
    {TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT}, // mirror, rotated 270
    {BOTTOM_LEFT, TOP_LEFT, BOTTOM_RIGHT, TOP_RIGHT}, // rotated 90
    {TOP_RIGHT, BOTTOM_RIGHT, TOP_LEFT, BOTTOM_LEFT}, // rotated 270
    {BOTTOM_RIGHT, TOP_RIGHT, BOTTOM_LEFT, TOP_LEFT}, // mirror, rotated 90
};

// The screen corners of the six vertices; the transforms that exchange width
// and height split the rectangle along the other diagonal.
constexpr Corner KEEPING_ORDER[6] = {TOP_LEFT, BOTTOM_LEFT, TOP_RIGHT, BOTTOM_RIGHT, BOTTOM_LEFT, TOP_RIGHT};
// Both orders give two triangles sharing the edge between top-right and bottom-left; they list
// each triangle's corners in opposite directions.
constexpr Corner EXCHANGING_ORDER[6] = {TOP_LEFT,     TOP_RIGHT, BOTTOM_LEFT,
                                        BOTTOM_RIGHT, TOP_RIGHT, BOTTOM_LEFT};

bool exchangesSides(int transform) {
    return (transform & TRANSFORM_BITS) >= FIRST_EXCHANGING_TRANSFORM;
}

// What an anchor takes off a position for a given size.
int anchorShift(int anchor, int size, int farBit, int centreBit) {
    // Halves round down: a centred size of 15 shifts by 7.
    return ((anchor & farBit) ? size : 0) + ((anchor & centreBit) ? size >> 1 : 0);
}

// Corner coordinates of the extended draw keep 16 bits, as the device did.
float wrapped(float value) {
    // Going through int64_t first lets an oversized value wrap, where a direct cast from float to
    // int16_t would be undefined. The fraction is dropped, and 40000 becomes -25536.
    return float(int16_t(int64_t(value)));
}

} // namespace

void Graphics::drawImage(Reference<Image> image, int x, int y, int anchor) {
    drawRegion(image, 0, 0, image->getWidth(), image->getHeight(), 0, x, y, anchor);
}

void Graphics::drawRegion(Reference<Image> image, int xSrc, int ySrc, int width, int height, int transform,
                          int xDest, int yDest, int anchor) {
    // An empty region leaves before beginPrimitive, so no primitive is begun without vertices.
    if (width < 1 || height < 1) return;
    beginPrimitive(width * height);
    bool exchanges = exchangesSides(transform);
    // The anchor must work on the size as drawn: a 16 by 24 region under transform 5 covers 24 by
    // 16.
    int drawnWidth = exchanges ? height : width, drawnHeight = exchanges ? width : height;
    int x = xDest + _translateX - anchorShift(anchor, drawnWidth, RIGHT, HCENTER);
    int y = yDest + _translateY - anchorShift(anchor, drawnHeight, BOTTOM, VCENTER);
    const Point screen[4] = {{float(x), float(y)},
                             {float(x + drawnWidth), float(y)},
                             {float(x), float(y + drawnHeight)},
                             {float(x + drawnWidth), float(y + drawnHeight)}};
    prepareBuffer(GL_TRIANGLES, image->_texture, 12, UNTINTED, image->hasAlpha(), false);
    addRegionVertices(*image, xSrc, ySrc, width, height, transform, screen);
}

void Graphics::drawRegion(Reference<Image> image, int xSrc, int ySrc, int width, int height, int transform,
                          int xDest, int yDest, int anchorWidth, int anchorHeight, int offsetX, int offsetY,
                          int anchor, int scaleX, int scaleY, int angle, int alpha) {
    if (width < 1 || height < 1) return;
    beginPrimitive(width * height);
    bool exchanges = exchangesSides(transform);
    float drawnWidth = float(exchanges ? height : width), drawnHeight = float(exchanges ? width : height);
    float theta = float(angle) * ANGLE_UNIT;
    float cosine = std::cos(theta), sine = std::sin(theta);
    float sx = float(scaleX) / SCALE_ONE, sy = float(scaleY) / SCALE_ONE;
    // The anchor box has its own size, independent of the region. With offsetX 3, anchorWidth 20
    // and HCENTER, ox is 3 - 10 = -7.
    float ox = float(offsetX - anchorShift(anchor, anchorWidth, RIGHT, HCENTER));
    float oy = float(offsetY - anchorShift(anchor, anchorHeight, BOTTOM, VCENTER));
    // The offset is scaled, then rotated about the translated destination, which stays fixed. At
    // angle 128 (a quarter turn) and full scale, an offset of (10, 0) lands 10 pixels above it.
    float x0 = ox * cosine * sx - oy * sine * sy + float(xDest + _translateX);
    float y0 = oy * cosine * sy + ox * sine * sx + float(yDest + _translateY);
    // These are the drawn top and left edges as vectors; the other corners are sums of them, which
    // keeps the shape a parallelogram at any angle or scale.
    float acrossX = drawnWidth * cosine * sx, acrossY = drawnWidth * sine * sx;
    float downX = -drawnHeight * sine * sy, downY = drawnHeight * cosine * sy;
    const Point screen[4] = {{wrapped(x0), wrapped(y0)},
                             {wrapped(x0 + acrossX), wrapped(y0 + acrossY)},
                             {wrapped(x0 + downX), wrapped(y0 + downY)},
                             {wrapped(x0 + acrossX + downX), wrapped(y0 + acrossY + downY)}};
    // White leaves the texture's colours as they are, so only the alpha fades: 0x80 gives
    // 0x80FFFFFF.
    uint32_t color = uint32_t(alpha) << ALPHA_SHIFT | WHITE_RGB;
    prepareBuffer(GL_TRIANGLES, image->_texture, 12, color, image->hasAlpha() || alpha < Image::OPAQUE_ALPHA,
                  false);
    addRegionVertices(*image, xSrc, ySrc, width, height, transform, screen);
}

void Graphics::addRegionVertices(const Image& image, int xSrc, int ySrc, int width, int height, int transform,
                                 const Point (&screen)[4]) {
    // Source pixels become fractions of the padded texture, not of the image: x 16 to 24 in a
    // texture 64 wide gives 0.25 to 0.375.
    float u0 = float(xSrc) * image._texWidthInverse, u1 = float(xSrc + width) * image._texWidthInverse;
    float v0 = float(ySrc) * image._texHeightInverse, v1 = float(ySrc + height) * image._texHeightInverse;
    const Point source[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    // The mask keeps the index within the table's eight rows.
    const Corner* sourceAt = SOURCE_CORNERS[transform & TRANSFORM_BITS];
    const Corner* order = exchangesSides(transform) ? EXCHANGING_ORDER : KEEPING_ORDER;
    for (int vertex = 0; vertex < 6; ++vertex) {
        Corner corner = order[vertex];
        // Under transform 5 the first vertex is the screen's top-left, whose source corner is
        // bottom-left, so it takes (u0, v1).
        const Point& texCoord = source[sourceAt[corner]];
        addTexturedVertex(screen[corner].x, screen[corner].y, texCoord.x, texCoord.y);
    }
}

} // namespace javax::microedition::lcdui
