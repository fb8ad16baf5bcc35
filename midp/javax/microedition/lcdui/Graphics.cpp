/*
 * Draws 2D primitives through OpenGL ES, gathering their vertices into batches to save draw calls.
 * prepareBuffer lets a primitive join the open batch or draws that batch and records the state for
 * a new one; texture, colour and blending reach GL only when a batch is drawn. Clip changes wait
 * likewise as a pending scissor. All instances share one surface, so an instance closes its
 * predecessor's batch before taking over. startRendering and endRendering switch the batching
 * state off and set up the 2D view again.
 */
#include "javax/microedition/lcdui/Graphics.h"

#include "com/tallowmere/m3g/GL.h"
#include "iPhoneGraphics.h"
#include "javax/microedition/lcdui/Font.h"
#include "javax/microedition/lcdui/Image.h"
#include "javax/microedition/lcdui/TextureLayout.h"

#include <GLES/gl.h>

#include <algorithm>

namespace javax::microedition::lcdui {

using com::tallowmere::m3g::GL;
using com::tallowmere::memory::Reference;

Graphics* Graphics::instance = nullptr;
// The instance that last took over the surface, whose batch may still be waiting. switchInstance
// calls into it, so it must not outlive that object.
Graphics* Graphics::_lastInstance = nullptr;
int Graphics::_instanceCount = 0;
bool Graphics::_forceInit = false;
bool Graphics::_forceRelease = false;
int Graphics::_surfaceWidth = 0;
int Graphics::_surfaceHeight = 0;

namespace {

// One step below 1.0, which is 0x10000 in 16.16 fixed point; it equals what channelToFixed gives
// for 255, since 255 * 257 = 65535.
constexpr GLfixed FIXED_ONE = 0xFFFF;

uint32_t alphaOf(uint32_t argb) {
    return argb >> 24;
}

// A channel of 255 becomes 0xFFFF, as near to 1.0 as a byte reaches, so
// that white leaves a texture's own pixels unchanged.
GLfixed channelToFixed(uint32_t argb, int shift) {
    // Multiplying by 257 repeats the byte in both halves of the 16 bits: 0x80 becomes 0x8080.
    return GLfixed(((argb >> shift) & 0xFF) * 257);
}

void setCachedTexture2D(bool on) {
    GL::TextureUnit& unit = GL::activeUnit();
    if (unit.texture2DEnabled == on) return;
    on ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
    unit.texture2DEnabled = on;
}

} // namespace

Graphics::Graphics(void* pixels, int width, int height, int format, bool flag, Reference<Image> image)
    : _clipRight(width), _clipBottom(height), _font(Font::getDefaultFont()), _width(width), _height(height),
      _pixels(pixels), _format(format), _flag(flag), _image(image) {
    // init must come first, as it sets up the context that the GL calls in the other two need. The
    // pair then resets the batching state and installs the 2D view and array pointers.
    init(this);
    startRendering();
    endRendering();
}

Graphics::~Graphics() {
    // The last instance to go releases the shared buffers. During a forced release the count is
    // left alone and the buffers go whatever it says.
    if (!_forceRelease) --_instanceCount;
    if (_forceRelease || _instanceCount == 0) {
        iPhoneGraphics::releaseBuffers();
        instance = nullptr;
        _lastInstance = nullptr;
        _forceRelease = false;
    }
    // A Graphics that goes while others live must not stay named.
    if (_lastInstance == this) _lastInstance = nullptr;
    if (instance == this) instance = nullptr;
    _font = nullptr;
}

// Buffers are made for the first live instance, or anew after sizeChanged; other instances only
// raise the count and share them. A rebuild while instances live releases the old buffers first.
void Graphics::init(Graphics* graphics) {
    if (_forceInit && _instanceCount != 0) {
        _forceRelease = true;
        iPhoneGraphics::releaseBuffers();
        _forceRelease = false;
        instance = nullptr;
        _lastInstance = nullptr;
    }
    iPhoneGraphics::initContext();
    ++_instanceCount;
    if (_instanceCount == 1 || _forceInit) {
        iPhoneGraphics::initBuffers(graphics);
        glClearColorx(0, 0, 0, FIXED_ONE);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        instance = graphics;
        _lastInstance = graphics;
        _forceInit = false;
    }
}

void Graphics::sizeChanged() {
    // Nothing is rebuilt yet; the flag waits for the next call of init.
    _forceInit = true;
}

int Graphics::surfaceWidth() {
    return _surfaceWidth;
}
int Graphics::surfaceHeight() {
    return _surfaceHeight;
}

void Graphics::startRendering() {
    // This instance's waiting vertices are drawn while the vertex array is still enabled.
    closeBatch();
    glDisableClientState(GL_VERTEX_ARRAY);
    // Another Graphics on the surface may have left texturing, blending or
    // the colour array on, which this one's flags cannot know of.
    turnOffBatchState();
    switchInstance();
    // Counting a whole surface as drawn lets the area test in flush pass even if no 2D primitive
    // follows.
    _drawnArea += surfaceArea();
}

void Graphics::endRendering() {
    if (GL::_viewportX != 0 || GL::_viewportY != 0 || GL::_viewportWidth != _surfaceWidth ||
        GL::_viewportHeight != _surfaceHeight) {
        glViewport(0, 0, _surfaceWidth, _surfaceHeight);
        GL::_viewportX = GL::_viewportY = 0;
        GL::_viewportWidth = _surfaceWidth;
        GL::_viewportHeight = _surfaceHeight;
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are swapped, so y grows downward and one unit is one pixel: on a 1024 by 768
    // surface (0, 0) is the top left corner and (1024, 768) the bottom right.
    glOrthof(0, float(_surfaceWidth), float(_surfaceHeight), 0, -1000, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Puts pixel centres, not pixel corners, under integer coordinates' fills.
    glTranslatef(0.01f, 0.01f, 0);

    glEnableClientState(GL_VERTEX_ARRAY);
    // GL is called only when the recorded pointer differs or an update is forced. The record must
    // change along with the call, or a later comparison would skip a change that GL needs.
    if (GL::_updateVertexPointer || GL::_vertexPointerPointer != _vertexArray ||
        GL::_vertexPointerSize != 2 || GL::_vertexPointerType != GL_FLOAT || GL::_vertexPointerStride != 0) {
        glVertexPointer(2, GL_FLOAT, 0, _vertexArray);
        GL::_vertexPointerPointer = _vertexArray;
        GL::_vertexPointerSize = 2;
        GL::_vertexPointerType = GL_FLOAT;
        GL::_vertexPointerStride = 0;
        GL::_updateVertexPointer = false;
    }
    GL::TextureUnit& unit = GL::clientActiveUnit();
    if (GL::_updateTexCoordPointer || unit.texCoordPointer != _texCoordArray ||
        unit.texCoordPointerSize != 2 || unit.texCoordPointerType != GL_FLOAT ||
        unit.texCoordPointerStride != 0) {
        glTexCoordPointer(2, GL_FLOAT, 0, _texCoordArray);
        unit.texCoordPointer = _texCoordArray;
        unit.texCoordPointerSize = 2;
        unit.texCoordPointerType = GL_FLOAT;
        unit.texCoordPointerStride = 0;
        GL::_updateTexCoordPointer = false;
    }
    glTexEnvx(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, _colorArray);
}

void Graphics::switchInstance() {
    if (_lastInstance == this) return;
    if (iPhoneGraphics::getRenderbuffer() != 0 && _lastInstance) {
        // The predecessor's batch goes first, which keeps the drawing order across instances. Its
        // area count restarts whether or not it was enough for a flush.
        _lastInstance->closeBatch();
        if (_lastInstance->_drawnArea >= surfaceArea()) iPhoneGraphics::flushRenderbuffer();
        _lastInstance->_drawnArea = 0;
    }
    _lastInstance = this;
}

void Graphics::beginPrimitive(int area) {
    switchInstance();
    // Areas simply add up, so two overlapping fills both count in full: the sum tells how much was
    // drawn, not how much is covered.
    _drawnArea += area;
}

void Graphics::closeBatch() {
    // Draws what is waiting and applies a pending scissor; a primitive in another mode then has to
    // start a new batch. Closing again at once does nothing: colour 0 has alpha 0, counts as
    // translucent and joins the closed batch.
    prepareBuffer(CLOSED_BATCH, 0, 0, 0, false, false);
}

void Graphics::colorVertices(int upTo, uint32_t argb) {
    uint32_t entry = toRgbaOrder(argb);
    // Only vertices not yet coloured are filled. When a second triangle joins with a new colour,
    // vertices 0 to 2 get the old one here; drawBatch later gives 3 to 5 the new one.
    for (int vertex = _coloredVertexCount; vertex < upTo; ++vertex) _colorArray[vertex] = entry;
    _coloredVertexCount = upTo;
}

void Graphics::prepareBuffer(uint32_t mode, uint32_t texture, int floats, uint32_t color, bool blend,
                             bool vertexColors) {
    bool translucent = alphaOf(color) != 0xFF || blend;
    // Only a blending primitive joins, and only a blending batch; an opaque one starts a new batch
    // each time. floats must cover all that the caller will add, 6 for a triangle, because
    // addVertex does not test for room.
    bool joins = !(_glFlags & SCISSOR_PENDING) && mode == _batchMode && texture == _batchTexture &&
                 _batchLength + floats <= BATCH_FLOATS && translucent && (_batchFlags & BATCH_BLENDS);
    if (joins) {
        if (color != _batchColor || vertexColors) _batchFlags |= BATCH_VERTEX_COLORS;
        if (_batchFlags & BATCH_VERTEX_COLORS) colorVertices(_batchLength / 2, _batchColor);
        _batchColor = color;
        return;
    }
    // The old batch was recorded under the old clip, so it is drawn before the new scissor is
    // applied.
    if (_batchLength != 0) drawBatch();
    if (_glFlags & SCISSOR_PENDING) applyScissor();
    _batchMode = mode;
    _batchFlags = (translucent ? BATCH_BLENDS : 0) | (vertexColors ? BATCH_VERTEX_COLORS : 0);
    _batchTexture = texture;
    _batchColor = color;
    _coloredVertexCount = 0;
}

void Graphics::applyBatchTexture() {
    if (_batchTexture != 0) {
        if (!(_glFlags & TEXTURING)) {
            _glFlags |= TEXTURING;
            GL::TextureUnit& client = GL::clientActiveUnit();
            if (!client.texCoordArrayEnabled) {
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                client.texCoordArrayEnabled = true;
            }
            setCachedTexture2D(true);
        }
        glBindTexture(GL_TEXTURE_2D, _batchTexture);
        // Filters and wrapping belong to the bound texture, not to the unit, so they follow the
        // bind.
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (_glFlags & TEXTURING) {
        // The coordinate array stays enabled; with texturing off its values have no effect.
        _glFlags &= ~TEXTURING;
        setCachedTexture2D(false);
    }
}

void Graphics::applyBatchColor() {
    if (_batchFlags & BATCH_VERTEX_COLORS) {
        colorVertices(_batchLength / 2, _batchColor);
        glEnableClientState(GL_COLOR_ARRAY);
        _glFlags |= COLOR_ARRAY_ENABLED;
        return;
    }
    // An enabled colour array would override the single colour set below.
    if (_glFlags & COLOR_ARRAY_ENABLED) {
        glDisableClientState(GL_COLOR_ARRAY);
        _glFlags &= ~COLOR_ARRAY_ENABLED;
    }
    GLfixed red = channelToFixed(_batchColor, 16), green = channelToFixed(_batchColor, 8),
            blue = channelToFixed(_batchColor, 0), alpha = channelToFixed(_batchColor, 24);
    if (red == GL::_colorRed && green == GL::_colorGreen && blue == GL::_colorBlue &&
        alpha == GL::_colorAlpha)
        return;
    glColor4x(red, green, blue, alpha);
    GL::_colorRed = red;
    GL::_colorGreen = green;
    GL::_colorBlue = blue;
    GL::_colorAlpha = alpha;
}

void Graphics::drawBatch() {
    applyBatchTexture();
    applyBatchColor();
    bool blends = _batchFlags & BATCH_BLENDS;
    if (blends != bool(_glFlags & BLEND_ENABLED)) {
        blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        _glFlags = blends ? (_glFlags | BLEND_ENABLED) : (_glFlags & ~BLEND_ENABLED);
    }
    // Two floats make a vertex, so a length of 12 draws 6 vertices.
    glDrawArrays(_batchMode, 0, _batchLength / 2);
    _batchLength = 0;
}

// A clip whose right or bottom lies before its left or top holds nothing;
// GL would refuse the negative size and keep the old scissor.
void Graphics::applyScissor() {
    _glFlags &= ~SCISSOR_PENDING;
    // GL measures from the bottom edge, the clip from the top. On a surface 768 high, a clip from
    // 100 to 300 starts at 768 - 300 = 468 and is 200 high.
    glScissor(_clipX, _surfaceHeight - _clipBottom, std::max(0, _clipRight - _clipX),
              std::max(0, _clipBottom - _clipY));
}

void Graphics::turnOffBatchState() {
    setCachedTexture2D(false);
    glDisable(GL_BLEND);
    glDisableClientState(GL_COLOR_ARRAY);
    // The flags are cleared along with the GL state, so that the next drawBatch turns on again
    // whatever it needs.
    _glFlags &= ~(TEXTURING | BLEND_ENABLED | COLOR_ARRAY_ENABLED);
}

// Does less than endRendering: the viewport, the matrices and the texture coordinate pointer stay
// as they are, so they must still suit 2D drawing.
void Graphics::resumeBatching() {
    turnOffBatchState();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glVertexPointer(2, GL_FLOAT, 0, _vertexArray);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, _colorArray);
}

void Graphics::flush() {
    // Without a renderbuffer the batch stays open and the area count is kept. Otherwise the batch
    // is drawn, and the count restarts even when it was too small for a flush.
    if (iPhoneGraphics::getRenderbuffer() == 0) return;
    closeBatch();
    if (_drawnArea >= surfaceArea()) iPhoneGraphics::flushRenderbuffer();
    _drawnArea = 0;
}

void Graphics::addVertex(float x, float y) {
    _vertexArray[_batchLength] = x;
    _vertexArray[_batchLength + 1] = y;
    _batchLength += 2;
}

void Graphics::addTexturedVertex(float x, float y, float s, float t) {
    // Written before the position, because addVertex moves the shared index _batchLength on.
    _texCoordArray[_batchLength] = s;
    _texCoordArray[_batchLength + 1] = t;
    addVertex(x, y);
}

void Graphics::translate(int dx, int dy) {
    // The clip is stored in surface coordinates and does not move along: with its left side at
    // 100, translating by 30 makes getClipX return 70.
    _translateX += dx;
    _translateY += dy;
}

int Graphics::getTranslateX() {
    return _translateX;
}
int Graphics::getTranslateY() {
    return _translateY;
}

void Graphics::setClip(int x, int y, int width, int height) {
    int left = x + _translateX, top = y + _translateY;
    // A part beyond the left edge is cut from the width: x = -10 with width 50 leaves 0 to 40. A
    // start beyond the right edge leaves an empty clip there.
    if (left < 0) {
        width += left;
        left = 0;
    } else if (left > _width) {
        left = _width;
        width = 0;
    }
    if (top < 0) {
        height += top;
        top = 0;
    } else if (top > _height) {
        top = _height;
        height = 0;
    }
    int right = std::min(left + width, _width), bottom = std::min(top + height, _height);
    // Setting the same clip again leaves the batch open, while a pending scissor keeps the next
    // primitive from joining it.
    if (left != _clipX || top != _clipY || right != _clipRight || bottom != _clipBottom)
        _glFlags |= SCISSOR_PENDING;
    _clipX = left;
    _clipY = top;
    _clipRight = right;
    _clipBottom = bottom;
}

void Graphics::clipRect(int x, int y, int width, int height) {
    int left = x + _translateX, top = y + _translateY;
    // The new clip is the overlap of both: a clip from 0 to 100 and a rectangle from 60 to 140
    // leave 60 to 100.
    int clipLeft = std::max(left, _clipX), clipTop = std::max(top, _clipY);
    int clipRight = std::min(left + width, _clipRight), clipBottom = std::min(top + height, _clipBottom);
    // Disjoint sides leave an empty clip at the near edge.
    if (clipRight < clipLeft) clipRight = clipLeft;
    if (clipBottom < clipTop) clipBottom = clipTop;
    // setClip adds the translation itself, so it is taken off here.
    setClip(clipLeft - _translateX, clipTop - _translateY, clipRight - clipLeft, clipBottom - clipTop);
}

int Graphics::getClipX() {
    return _clipX - _translateX;
}
int Graphics::getClipY() {
    return _clipY - _translateY;
}
int Graphics::getClipWidth() {
    return _clipRight - _clipX;
}
int Graphics::getClipHeight() {
    return _clipBottom - _clipY;
}

void Graphics::setColor(int rgb) {
    _color = uint32_t(rgb) | Image::OPAQUE;
}

void Graphics::setColor(int red, int green, int blue) {
    // The masks keep each component within its byte: 256 becomes 0 instead of spilling into the
    // next channel.
    setColor((red & 0xFF) << 16 | (green & 0xFF) << 8 | (blue & 0xFF));
}

void Graphics::setARGBColor(int argb) {
    // Alpha is kept as given; prepareBuffer blends for any value below 255.
    _color = uint32_t(argb);
}

int Graphics::getColor() {
    // The alpha byte is included, so a colour with alpha 128 or more comes back negative.
    return int(_color);
}
int Graphics::getRedComponent() {
    return (_color >> 16) & 0xFF;
}
int Graphics::getGreenComponent() {
    return (_color >> 8) & 0xFF;
}
int Graphics::getBlueComponent() {
    return _color & 0xFF;
}

void Graphics::setFont(Reference<Font> font) {
    if (font == _font) return;
    _font = font;
}

// Drawing uses the stored font; it is not handed out.
Reference<Font> Graphics::getFont() {
    return nullptr;
}

void Graphics::fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int argb) {
    // The colour is not put back here, so it also applies to later drawing.
    setARGBColor(argb);
    fillTriangle(x1, y1, x2, y2, x3, y3);
}

} // namespace javax::microedition::lcdui
