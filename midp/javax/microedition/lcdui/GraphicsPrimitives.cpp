/*
 * Breaks rectangles, lines, triangles, arcs, rounded rectangles, gradients and strips into
 * vertices for the batch. The float count given to prepareBuffer is two for each vertex added
 * afterwards, so a change to the vertices of a shape has to change its count as well. Flat shapes
 * pass the current colour with blending and vertex colours off; gradients turn both on and write
 * their colours before their vertices. Filled and outlined curves share one helper each, which
 * tells them apart by the GL mode.
 */
#include "javax/microedition/lcdui/Graphics.h"

#include "javax/microedition/lcdui/TextureLayout.h"

#include <GLES/gl.h>

#include <cmath>
#include <cstdlib>

namespace javax::microedition::lcdui {

using com::tallowmere::memory::ArrayReference;

namespace {

// One degree in radians, pi / 180.
constexpr float DEGREE = 0.017453292f;
constexpr float ARC_STEP = 0.19634955f; // pi / 16, a 32nd of a turn
constexpr int FULL_ELLIPSE_SEGMENTS = 32;
constexpr int CORNER_STEPS = 8;
// The 32 arc steps of the four corners plus the four straight edges between them, 36 in all.
constexpr int ROUNDED_OUTLINE_PIECES = 4 + 4 * CORNER_STEPS;
// Lines sit on pixel centres, so an outline covers the pixels it names.
constexpr float LINE_INSET = 0.375f;

float rounded(float value) {
    return std::trunc(value + 0.5f);
}

// The signed doubled area of a triangle, halved: a triangle wound the other
// way counts against the drawn area.
int triangleArea(int x1, int y1, int x2, int y2, int x3, int y3) {
    // For (0,0), (10,0), (0,10) this is (10 * 10) >> 1 = 50; with the last two points swapped it
    // is -50.
    return (x2 * (y3 - y1) + x1 * (y2 - y3) + x3 * (y1 - y2)) >> 1;
}

} // namespace

void Graphics::fillRect(int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    beginPrimitive(width * height);
    // Six vertices of two floats each.
    prepareBuffer(GL_TRIANGLES, 0, 12, _color, false, false);
    fillTwoTriangles(x, y, width, height);
}

// Expects a batch already prepared for 12 floats. The colour lists of the gradient rectangles
// follow the vertex order used here: left top, left bottom, right top, right top, left bottom,
// right bottom. Reordering the vertices would put colours on the wrong corners.
void Graphics::fillTwoTriangles(int x, int y, int width, int height) {
    float left = float(x + _translateX), top = float(y + _translateY);
    float right = float(x + _translateX + width), bottom = float(y + _translateY + height);
    addVertex(left, top);
    addVertex(left, bottom);
    addVertex(right, top);
    addVertex(right, top);
    addVertex(left, bottom);
    addVertex(right, bottom);
}

void Graphics::drawRect(int x, int y, int width, int height) {
    // Zero is let through here, unlike in fillRect.
    if (width < 0 || height < 0) return;
    beginPrimitive(2 * (width + height));
    prepareBuffer(GL_LINES, 0, 16, _color, false, false);
    // With x 10, width 5 and no translation the upright lines stand at 10.375 and 14.625, inside
    // the edges 10 and 15 that fillRect would use.
    float left = float(x + _translateX) + LINE_INSET, top = float(y + _translateY) + LINE_INSET;
    float right = float(x + _translateX + width) - LINE_INSET,
          bottom = float(y + _translateY + height) - LINE_INSET;
    // GL_LINES takes its vertices in pairs, so each corner appears twice, as the end of one side
    // and the start of the next.
    const Point corners[] = {{left, top},     {left, bottom}, {left, bottom}, {right, bottom},
                             {right, bottom}, {right, top},   {right, top},   {left, top}};
    for (const Point& corner : corners) addVertex(corner.x, corner.y);
}

void Graphics::drawLine(int x1, int y1, int x2, int y2) {
    // The 2 keeps the count above zero when both ends are the same point; a line from (0,0) to
    // (3,4) counts 3 + 4 + 2 = 9.
    beginPrimitive(std::abs(x2 - x1) + std::abs(y2 - y1) + 2);
    prepareBuffer(GL_LINES, 0, 4, _color, false, false);
    addVertex(float(x1 + _translateX), float(y1 + _translateY));
    addVertex(float(x2 + _translateX), float(y2 + _translateY));
}

void Graphics::fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    beginPrimitive(triangleArea(x1, y1, x2, y2, x3, y3));
    prepareBuffer(GL_TRIANGLES, 0, 6, _color, false, false);
    addVertex(float(x1 + _translateX), float(y1 + _translateY));
    addVertex(float(x2 + _translateX), float(y2 + _translateY));
    addVertex(float(x3 + _translateX), float(y3 + _translateY));
}

void Graphics::fillArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
    // The whole bounding box counts, however small the slice, and even when a sweep of zero then
    // draws nothing.
    beginPrimitive(width * height);
    drawEllipse(GL_TRIANGLES, x, y, width, height, startAngle, arcAngle);
}

void Graphics::drawArc(int x, int y, int width, int height, int startAngle, int arcAngle) {
    beginPrimitive(2 * (width + height));
    drawEllipse(GL_LINES, x, y, width, height, startAngle, arcAngle);
}

// Angles in degrees, counter-clockwise from three o'clock; at most one turn
// of 32 segments, fanned from the centre or drawn as the rim.
void Graphics::drawEllipse(uint32_t mode, int x, int y, int width, int height, int startAngle, int arcAngle) {
    int magnitude = std::abs(arcAngle);
    // These two values stand for sweeps beyond 360 degrees, which are cut to one full turn.
    int segments = FULL_ELLIPSE_SEGMENTS;
    float step = ARC_STEP;
    if (magnitude <= 360) {
        // Rounds up, so a segment never spans more than 11.25 degrees: a sweep of 100 gives (3200
        // + 359) / 360 = 9 segments of about 11.1 degrees. A sweep of zero gives no segments and
        // must leave before the division below.
        segments = (magnitude * FULL_ELLIPSE_SEGMENTS + 359) / 360;
        if (segments == 0) return;
        step = float(magnitude) * DEGREE / float(segments);
    }
    bool fan = mode == GL_TRIANGLES;
    // A filled segment is a triangle of 6 floats, a rim segment a line of 4.
    prepareBuffer(mode, 0, segments * (fan ? 6 : 4), _color, false, false);
    float centreX = float(x + _translateX) + float(width) * 0.5f;
    float centreY = float(y + _translateY) + float(height) * 0.5f;
    float radiusX = float(width) * 0.5f, radiusY = float(height) * 0.5f;
    auto pointAt = [&](float angle) {
        // The sine is subtracted because y grows downwards, which puts 90 degrees at the top.
        return Point{rounded(centreX + radiusX * std::cos(angle)),
                     rounded(centreY - radiusY * std::sin(angle))};
    };
    // A negative sweep is drawn from its far end, so the loop can always step upwards: start 90
    // with sweep -30 runs from 60 to 90.
    float angle = float(arcAngle < 0 ? startAngle + arcAngle : startAngle) * DEGREE;
    Point from = pointAt(angle);
    for (int segment = 0; segment < segments; ++segment) {
        angle += step;
        Point to = pointAt(angle);
        if (fan) addVertex(rounded(centreX), rounded(centreY));
        addVertex(from.x, from.y);
        addVertex(to.x, to.y);
        // Reusing the rounded point makes neighbouring segments meet exactly, without a gap.
        from = to;
    }
}

void Graphics::fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
    if (width < 1 || height < 1) return;
    beginPrimitive(width * height);
    drawRoundedOutline(GL_TRIANGLES, x, y, width, height, arcWidth, arcHeight);
}

void Graphics::drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight) {
    if (width < 0 || height < 0) return;
    beginPrimitive(2 * (width + height));
    drawRoundedOutline(GL_LINES, x, y, width, height, arcWidth, arcHeight);
}

// The outline runs from the bottom of the left edge up, clockwise on the
// screen, each corner an arc of eight steps about a centre moved inwards.
void Graphics::drawRoundedOutline(uint32_t mode, int x, int y, int width, int height, int arcWidth,
                                  int arcHeight) {
    bool fan = mode == GL_TRIANGLES;
    // With 36 pieces this asks for 216 floats when filled and 144 when outlined.
    prepareBuffer(mode, 0, ROUNDED_OUTLINE_PIECES * (fan ? 6 : 4), _color, false, false);
    float left = float(x + _translateX), top = float(y + _translateY);
    float right = left + float(width), bottom = top + float(height);
    // The arc sizes are full diameters of the corner ellipse, so an arcWidth of 10 rounds off 5 at
    // each side.
    float radiusX = float(arcWidth) * 0.5f, radiusY = float(arcHeight) * 0.5f;
    struct Corner {
        float centreX, centreY, startAngle;
    };
    const float quarter = ARC_STEP * CORNER_STEPS;
    const Corner corners[] = {
        {left + radiusX, top + radiusY, 2 * quarter}, // top left, from nine o'clock
        {right - radiusX, top + radiusY, quarter},    // top right, from twelve
        {right - radiusX, bottom - radiusY, 0},       // bottom right, from three
        {left + radiusX, bottom - radiusY, -quarter}, // bottom left, from six
    };
    // One point more than there are pieces: the starting point and nine for each of the four
    // corners make 37.
    Point outline[ROUNDED_OUTLINE_PIECES + 1];
    int count = 0;
    outline[count++] = {rounded(left), rounded(bottom - radiusY)};
    for (const Corner& corner : corners) {
        // Both ends of the arc are included. The piece from the last point of one corner to the
        // first point of the next is the straight edge, and the last corner ends at nine o'clock,
        // back on the starting point.
        for (int step = 0; step <= CORNER_STEPS; ++step) {
            // Angles grow counter-clockwise, so subtracting the step walks clockwise.
            float angle = corner.startAngle - float(step) * ARC_STEP;
            outline[count++] = {rounded(corner.centreX + radiusX * std::cos(angle)),
                                rounded(corner.centreY - radiusY * std::sin(angle))};
        }
    }
    float centreX = rounded(left + float(width) * 0.5f), centreY = rounded(top + float(height) * 0.5f);
    for (int piece = 0; piece < ROUNDED_OUTLINE_PIECES; ++piece) {
        if (fan) addVertex(centreX, centreY);
        addVertex(outline[piece].x, outline[piece].y);
        addVertex(outline[piece + 1].x, outline[piece + 1].y);
    }
}

void Graphics::drawRGB(ArrayReference<int>, int, int, int, int, int, int, bool) {}

// Appends colours behind those already in the batch, so prepareBuffer has to run first. `count`
// must equal the number of vertices the caller goes on to add, or later colours would land on the
// wrong vertices.
void Graphics::writeVertexColors(const uint32_t* colors, int count) {
    for (int index = 0; index < count; ++index)
        _colorArray[_coloredVertexCount + index] = toRgbaOrder(colors[index]);
    _coloredVertexCount += count;
}

// The two triangles of fillRect, each vertex with its own colour.
void Graphics::fillGradientRect(int x, int y, int width, int height, const uint32_t (&colors)[6]) {
    if (width < 1 || height < 1) return;
    beginPrimitive(width * height);
    // ANDing keeps just the bits that all six colours share, so the top byte is FF only if it is
    // FF in each: FFFF0000 and 800000FF give 80000000.
    uint32_t all = colors[0];
    for (uint32_t color : colors) all &= color;
    prepareBuffer(GL_TRIANGLES, 0, 12, all, true, true);
    writeVertexColors(colors, 6);
    fillTwoTriangles(x, y, width, height);
}

void Graphics::fillHorizontalGradient(int x, int y, int width, int height, int leftColor, int rightColor) {
    uint32_t l = uint32_t(leftColor), r = uint32_t(rightColor);
    // Left or right for each vertex, in the order fillTwoTriangles adds them.
    fillGradientRect(x, y, width, height, {l, l, r, r, l, r});
}

void Graphics::fillVerticalGradient(int x, int y, int width, int height, int topColor, int bottomColor) {
    uint32_t t = uint32_t(topColor), b = uint32_t(bottomColor);
    // The same vertex order, now picked by top or bottom.
    fillGradientRect(x, y, width, height, {t, b, t, t, b, b});
}

void Graphics::fillGradientTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int color1, int color2,
                                    int color3) {
    beginPrimitive(triangleArea(x1, y1, x2, y2, x3, y3));
    prepareBuffer(GL_TRIANGLES, 0, 6, uint32_t(color1 & color2 & color3), true, true);
    const uint32_t colors[] = {uint32_t(color1), uint32_t(color2), uint32_t(color3)};
    writeVertexColors(colors, 3);
    addVertex(float(x1 + _translateX), float(y1 + _translateY));
    addVertex(float(x2 + _translateX), float(y2 + _translateY));
    addVertex(float(x3 + _translateX), float(y3 + _translateY));
}

// A strip is its own draw call: the batch closes right after it.
void Graphics::drawStrip(uint32_t mode, const int* xs, const int* ys, int count) {
    // The strip's own area is not worked out; it counts as the full width times height.
    beginPrimitive(_width * _height);
    prepareBuffer(mode, 0, 2 * count, _color, false, false);
    for (int index = 0; index < count; ++index)
        addVertex(float(xs[index] + _translateX), float(ys[index] + _translateY));
    // In a strip mode GL joins each new point to the ones before it, so a second strip in the same
    // batch would be connected to the end of this one.
    closeBatch();
}

void Graphics::drawLineStrip(ArrayReference<int> xs, ArrayReference<int> ys, int index, int count) {
    // Plain pointers are passed on, so both arrays must hold at least index + count entries.
    drawStrip(GL_LINE_STRIP, xs.data() + index, ys.data() + index, count);
}

void Graphics::fillTriangleStrip(ArrayReference<int> xs, ArrayReference<int> ys, int index, int count) {
    drawStrip(GL_TRIANGLE_STRIP, xs.data() + index, ys.data() + index, count);
}

// The edges of the strip's triangles as separate lines.
void Graphics::drawTriangleStrip(ArrayReference<int> xs, ArrayReference<int> ys, int index, int count) {
    beginPrimitive(_width * _height);
    // There are 2 * count - 3 lines of 4 floats: 4 points give 5 lines and 20 floats. `count` must
    // be at least 2, which gives a single line. Separate lines do not join up, so this batch can
    // stay open.
    prepareBuffer(GL_LINES, 0, 8 * count - 12, _color, false, false);
    const int* px = xs.data() + index;
    const int* py = ys.data() + index;
    auto line = [&](int from, int to) {
        addVertex(float(px[from] + _translateX), float(py[from] + _translateY));
        addVertex(float(px[to] + _translateX), float(py[to] + _translateY));
    };
    // Joining a point to the next two covers an edge shared by two triangles just once. For 4
    // points the lines are 0-1, 0-2, 1-2 and 1-3.
    for (int point = 0; point + 2 < count; ++point) {
        line(point, point + 1);
        line(point, point + 2);
    }
    // The loop stops before the edge between the last two points, 2-3 in that example.
    line(count - 2, count - 1);
}

} // namespace javax::microedition::lcdui
