/*
 * Gathers 2D drawing calls as vertices in fixed arrays inside the object and hands them to OpenGL
 * ES in batches. A primitive reports the area it covers to beginPrimitive, describes its mode,
 * texture, float count and colour to prepareBuffer, and then adds its vertices with the
 * translation applied. Light is drawn apart from this: it closes the batch, borrows the same
 * arrays for its own draw calls and calls resumeBatching afterwards. Batch, clip, colour and
 * translation belong to one object, while the surface size is static and so shared between
 * objects.
 */
#pragma once

#include "com/nokia/mid/ui/DirectGraphics.h"
#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

#include <cstdint>

namespace javax::microedition::lcdui {

class Font;
class Image;

// The frame's drawing context. Everything is drawn with OpenGL ES 1.1 onto
// the one surface; consecutive blending primitives are gathered into one
// vertex batch, and a frame is shown only once the area drawn since the last
// flush covers the whole surface.
class Graphics : public com::nokia::mid::ui::DirectGraphics, public virtual java::lang::Object {
public:
    // Separate bits, so a horizontal and a vertical choice combine with OR: HCENTER | TOP is 1 +
    // 16 = 17.
    enum Anchor : int {
        HCENTER = 1,
        VCENTER = 2,
        LEFT = 4,
        RIGHT = 8,
        TOP = 16,
        BOTTOM = 32,
        BASELINE = 64,
    };

    // An x, y pair takes two floats, so 2048 flat vertices fit. Light shadows use three floats a
    // point and take no further box beyond 4006 floats, because one box can add five quads of 18
    // floats: 4006 + 90 is exactly this size. Changing it means changing that limit too.
    static constexpr int BATCH_FLOATS = 4096;

    Graphics(void* pixels, int width, int height, int format, bool flag,
             com::tallowmere::memory::Reference<Image> image);
    ~Graphics() override;

    GLORP_TYPE_RULE(java::lang::TypeRule<java::lang::GRAPHICS_CLASS_ID, java::lang::Object>)

    void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int argb) override;
    void setARGBColor(int argb) override;

    virtual void clipRect(int x, int y, int width, int height);
    virtual void drawArc(int x, int y, int width, int height, int startAngle, int arcAngle);
    virtual void drawChar(char16_t ch, int x, int y, int anchor);
    virtual void drawChars(com::tallowmere::memory::ArrayReference<char16_t> data, int offset, int length,
                           int x, int y, int anchor);
    virtual void drawImage(com::tallowmere::memory::Reference<Image> image, int x, int y, int anchor);
    virtual void drawLine(int x1, int y1, int x2, int y2);
    virtual void drawRect(int x, int y, int width, int height);
    virtual void drawRegion(com::tallowmere::memory::Reference<Image> image, int xSrc, int ySrc, int width,
                            int height, int transform, int xDest, int yDest, int anchor);
    virtual void drawRGB(com::tallowmere::memory::ArrayReference<int> rgb, int offset, int scanlength, int x,
                         int y, int width, int height, bool processAlpha);
    virtual void drawRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
    virtual void drawString(com::tallowmere::memory::Reference<java::lang::String> text, int x, int y,
                            int anchor);
    virtual void drawSubstring(com::tallowmere::memory::Reference<java::lang::String> text, int offset,
                               int length, int x, int y, int anchor);
    virtual void drawString(const char16_t* text, int x, int y, int anchor);
    virtual void fillArc(int x, int y, int width, int height, int startAngle, int arcAngle);
    virtual void fillRect(int x, int y, int width, int height);
    virtual void fillRoundRect(int x, int y, int width, int height, int arcWidth, int arcHeight);
    virtual void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
    virtual int getBlueComponent();
    virtual int getClipHeight();
    virtual int getClipWidth();
    virtual int getClipX();
    virtual int getClipY();
    virtual int getColor();
    virtual com::tallowmere::memory::Reference<Font> getFont();
    virtual int getGreenComponent();
    virtual int getRedComponent();
    virtual int getTranslateX();
    virtual int getTranslateY();
    virtual void setClip(int x, int y, int width, int height);
    virtual void setColor(int rgb);
    virtual void setColor(int red, int green, int blue);
    virtual void setFont(com::tallowmere::memory::Reference<Font> font);
    virtual void translate(int dx, int dy);
    virtual void drawRegion(com::tallowmere::memory::Reference<Image> image, int xSrc, int ySrc, int width,
                            int height, int transform, int xDest, int yDest, int anchorWidth,
                            int anchorHeight, int offsetX, int offsetY, int anchor, int scaleX, int scaleY,
                            int angle, int alpha);
    // `boxes` holds five ints a box: left, top, level, width and height. `count` is the number of
    // ints, not of boxes, so three boxes need 15, and an incomplete box at the end is ignored.
    // Nothing is drawn if the light's centre lies within a box whose level is at or above `z`.
    virtual void drawLight(int x, int y, int z, int radius,
                           com::tallowmere::memory::ArrayReference<int> boxes, int count);
    virtual void fillGradientTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int color1, int color2,
                                      int color3);
    virtual void fillVerticalGradient(int x, int y, int width, int height, int topColor, int bottomColor);
    virtual void fillHorizontalGradient(int x, int y, int width, int height, int leftColor, int rightColor);
    // `index` is the first point used in both arrays and `count` the number of points, not of
    // triangles: 5 points describe 3 triangles.
    virtual void drawTriangleStrip(com::tallowmere::memory::ArrayReference<int> xs,
                                   com::tallowmere::memory::ArrayReference<int> ys, int index, int count);
    virtual void fillTriangleStrip(com::tallowmere::memory::ArrayReference<int> xs,
                                   com::tallowmere::memory::ArrayReference<int> ys, int index, int count);
    virtual void drawLineStrip(com::tallowmere::memory::ArrayReference<int> xs,
                               com::tallowmere::memory::ArrayReference<int> ys, int index, int count);
    virtual int surfaceWidth();
    virtual int surfaceHeight();
    virtual void startRendering();
    virtual void endRendering();

    static void init(Graphics* graphics);
    static void sizeChanged();

    // The vertex colour under which a texture shows in its own colours.
    static constexpr uint32_t UNTINTED = 0xFFFFFFFF;
    void prepareBuffer(uint32_t mode, uint32_t texture, int floats, uint32_t color, bool blend,
                       bool vertexColors);
    void flush();

    // The Graphics that last built the surface, and the one whose batch is open.
    static Graphics* instance;
    static Graphics* _lastInstance;
    static int _instanceCount;
    static bool _forceInit;
    static bool _forceRelease;
    static int _surfaceWidth;
    static int _surfaceHeight;

    int _translateX = 0;
    int _translateY = 0;
    int _clipX = 0;
    int _clipY = 0;
    int _clipRight = 0;
    int _clipBottom = 0;
    com::tallowmere::memory::Reference<Font> _font;
    // The light code passes this through toRgbaOrder before writing it to _colorArray, and clears
    // the Image::OPAQUE bits to get the colour of the rim.
    uint32_t _color = 0;
    int _width = 0;
    int _height = 0;
    int _drawnArea = 0;
    uint32_t _batchMode = CLOSED_BATCH;
    uint32_t _batchTexture = 0;
    int _batchLength = 0;
    // The index in _colorArray where writeVertexColors puts its next colour.
    int _coloredVertexCount = 0;
    uint32_t _batchColor = 0;
    uint32_t _batchFlags = 0;
    // GL itself starts with blending, texturing and the colour array off, so their bits start
    // clear.
    uint32_t _glFlags = SCISSOR_PENDING;
    float _vertexArray[BATCH_FLOATS];
    float _texCoordArray[BATCH_FLOATS];
    // One entry a vertex, not one a float, already in the order toRgbaOrder gives.
    uint32_t _colorArray[BATCH_FLOATS];

private:
    // No GL primitive mode has this value. Zero could not mark a closed batch, since GL_POINTS is
    // zero.
    static constexpr uint32_t CLOSED_BATCH = 0xFFFFFFFF;
    // Bits of _glFlags.
    static constexpr uint32_t BLEND_ENABLED = 1;
    static constexpr uint32_t TEXTURING = 4;
    static constexpr uint32_t SCISSOR_PENDING = 8;
    static constexpr uint32_t COLOR_ARRAY_ENABLED = 16;
    // Bits of _batchFlags.
    static constexpr uint32_t BATCH_BLENDS = 1;
    static constexpr uint32_t BATCH_VERTEX_COLORS = 2;

    void* _pixels = nullptr;
    int _format = 0;
    bool _flag = false;
    com::tallowmere::memory::Reference<Image> _image;

    struct Point {
        float x, y;
    };

    static int surfaceArea() { return _surfaceWidth * _surfaceHeight; }
    void switchInstance();
    void closeBatch();
    void drawBatch();
    void applyBatchTexture();
    void applyBatchColor();
    void applyScissor();
    void colorVertices(int upTo, uint32_t argb);
    void addVertex(float x, float y);
    void addTexturedVertex(float x, float y, float s, float t);
    // Comes before prepareBuffer in a primitive. `area` is often an estimate: a line passes a
    // length, a filled arc its whole bounding box, a strip the full width times height.
    void beginPrimitive(int area);
    void fillTwoTriangles(int x, int y, int width, int height);
    void writeVertexColors(const uint32_t* colors, int count);
    void fillGradientRect(int x, int y, int width, int height, const uint32_t (&colors)[6]);
    // `mode` also selects the shape: GL_TRIANGLES fills from the centre, GL_LINES leaves the
    // centre out and draws the rim.
    void drawEllipse(uint32_t mode, int x, int y, int width, int height, int startAngle, int arcAngle);
    void drawRoundedOutline(uint32_t mode, int x, int y, int width, int height, int arcWidth, int arcHeight);
    void drawStrip(uint32_t mode, const int* xs, const int* ys, int count);
    void addRegionVertices(const Image& image, int xSrc, int ySrc, int width, int height, int transform,
                           const Point (&screen)[4]);
    void drawText(const char16_t* units, int length, int x, int y, int anchor);
    // Texturing, blending and the colour array off, as a batch expects to
    // find them, whoever touched them last.
    void turnOffBatchState();
    // Puts back what the batches take for granted after a draw of its own:
    // that state off, the usual blend and pointers.
    void resumeBatching();
    // `floats` is how much of _vertexArray is already filled. The new points go after it and the
    // new total comes back, which drawLight passes on to the next box. The centre has the
    // translation added already, the box has not.
    int writeLightShadows(int centreX, int centreY, int z, int radius, const int* box, int floats);
    // Has to run before drawLightFan, which overwrites _vertexArray from its start. It leaves
    // depth writing off and the vertex pointer back at two floats a point, as the fan needs.
    void drawLightShadows(int floats);
    // Draws 18 vertices: the centre and 17 rim points, the last of which closes the circle on the
    // first.
    void drawLightFan(int centreX, int centreY, int radius, bool shadowed);
};

} // namespace javax::microedition::lcdui
