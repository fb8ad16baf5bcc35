/*
 * Draws on the platform graphics through a stack of boundaries, each with an area, a translation
 * and a clip in surface coordinates. Entering an element or saving the clip marks the top of the
 * stack with an id, and leaving goes back to that id, so these calls have to be nested in pairs.
 * _updateGraphicsObject() carries the top over to the platform graphics. Frames are drawn plainly,
 * or with scale, rotation and alpha while an outfit state is entered. Raw palette pixels are made
 * into images here as well, through one shared buffer. _bind() has to come before any drawing.
 */
#include "defaultpkg/CirrowGraphics.h"

#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"
#include "defaultpkg/Config.h"
#include "defaultpkg/FormattedString.h"
#include "defaultpkg/LayoutStack.h"
#include "defaultpkg/Outfit.h"
#include "defaultpkg/Palette.h"

#include <algorithm>

namespace defaultpkg {

using com::tallowmere::memory::Reference;
using java::lang::String;
using quarn::Elements;

namespace {

constexpr int START_ARGB_COLOR = 0x00FF00FF;
constexpr int RGB_MASK = 0xFFFFFF;
constexpr int TOP_LEFT =
    javax::microedition::lcdui::Graphics::TOP | javax::microedition::lcdui::Graphics::LEFT;

} // namespace

void CirrowGraphics::__clinit() {
    if (__initialized) return;
    __initialized = true;
    Config::__clinit();
    _argbBuffer = new com::tallowmere::memory::Array<int>(ARGB_BUFFER_SIZE);
    _argbColor = START_ARGB_COLOR;
    enterElementCounter = 0;
    saveClipCounter = 0;
}

void CirrowGraphics::__clfinalize() {
    _argbBuffer = nullptr;
    LayoutStack::release();
    __initialized = false;
}

void CirrowGraphics::_bind(Reference<Graphics> graphics) {
    _graphics = graphics;
    _initElementStack();
}

// The platform graphics is left alone: the frame sets its clip right after.
void CirrowGraphics::_initElementStack() {
    LayoutStack::_emptyStack();
    Reference<GraphicBoundary> root =
        LayoutStack::_getFreeGraphicBoundary(0, 0, surfaceWidth(), surfaceHeight());
    // The mark protects the boundary of the whole surface: the first translation or clip after
    // this works on a copy.
    root->_mark(ROOT_MARK);
    LayoutStack::_push(root);
    enterElementCounter = 0;
    saveClipCounter = 0;
}

void CirrowGraphics::enterElement(int64_t e) {
    enterElement(e, 0, 0, CLIP_INTERSECT);
}
void CirrowGraphics::enterElement(int64_t e, int dx, int dy) {
    enterElement(e, dx, dy, CLIP_INTERSECT);
}
void CirrowGraphics::enterElement(int64_t e, int mode) {
    enterElement(e, 0, 0, mode);
}
void CirrowGraphics::enterElement(int64_t e, int dx, int dy, int mode) {
    _enterElement(Elements::elementX(e), Elements::elementY(e), Elements::elementWidth(e),
                  Elements::elementHeight(e), dx, dy, mode);
}

// Element rectangles are layout coordinates: the enclosing element moves
// them only through its extra offsets and translations, not its corner.
void CirrowGraphics::_enterElement(int x, int y, int width, int height, int dx, int dy, int mode) {
    // Element ids count up from ELEMENT_MARK_BASE and those of saveClip() from 1, each with its
    // own counter, so each exit can work out the id of its own entry.
    _saveClip(ELEMENT_MARK_BASE + enterElementCounter);
    ++enterElementCounter;
    // The old top is marked now and has to stay as it is for the exit. The copy starts out with
    // the enclosing clip.
    Reference<GraphicBoundary> b = LayoutStack::_duplicateStackTop();
    // With an enclosing element offset of 5, a translation of 3 and a dx of 2, an element at x 20
    // lands at 30, wherever the enclosing corner lies.
    int ox = b->elementTranslateX + b->translateX + dx;
    int oy = b->elementTranslateY + b->translateY + dy;
    // The translation is already part of ox and oy. Left standing, it would be added a second time
    // when the platform origin is set.
    b->translateX = b->translateY = 0;
    b->_setArea(x + ox, y + oy, width, height, ox, oy);
    switch (mode) {
    case CLIP_INTERSECT:
        b->_clipRect(b->areaX, b->areaY, width, height);
        break;
    // Replaces the enclosing clip, so the element can draw where the enclosing one could not.
    case CLIP_TO_ELEMENT:
        b->_setClip(b->areaX, b->areaY, width, height);
        break;
    // Keeps the size of the enclosing clip and moves it by dx and dy alone; the element's own
    // rectangle does not limit drawing.
    case CLIP_MOVE_ENCLOSING:
        b->_setClip(b->clipX + dx, b->clipY + dy, b->clipWidth, b->clipHeight);
        break;
    // Any other mode leaves the copied clip unchanged.
    default:
        break;
    }
    _updateGraphicsObject(b);
}

void CirrowGraphics::exitElement() {
    // The entry used the counter before raising it, so it is lowered first here: the first element
    // is marked with base + 0, and its exit brings the counter from 1 back to 0.
    --enterElementCounter;
    _restoreClip(ELEMENT_MARK_BASE + enterElementCounter);
}

void CirrowGraphics::saveClip() {
    ++saveClipCounter;
    _saveClip(saveClipCounter);
}

void CirrowGraphics::restoreClip() {
    // saveClip() raises the counter before using it, so here the id is read before the counter
    // goes down.
    int id = saveClipCounter;
    --saveClipCounter;
    _restoreClip(id);
}

// A marked boundary is never changed, so a save of a marked top pushes a copy.
void CirrowGraphics::_saveClip(int id) {
    Reference<GraphicBoundary> top = LayoutStack::_getStackTop();
    if (top->_isMarked()) top = LayoutStack::_duplicateStackTop();
    top->_mark(id);
}

// The restored boundary stays, unmarked, so the next save at this level
// marks it again instead of pushing another copy.
void CirrowGraphics::_restoreClip(int id) {
    LayoutStack::_popTo(id, false);
    Reference<GraphicBoundary> top = LayoutStack::_getStackTop();
    if (!top) return;
    top->_unmark();
    _updateGraphicsObject(top);
}

// Once a copy is on top, further changes go to that same copy until the next save, so a run of
// translations does not make the stack grow.
Reference<GraphicBoundary> CirrowGraphics::getEditableGraphicBoundary() {
    Reference<GraphicBoundary> top = LayoutStack::_getStackTop();
    if (top->_isMarked()) top = LayoutStack::_duplicateStackTop();
    return top;
}

void CirrowGraphics::translate(int dx, int dy) {
    Reference<GraphicBoundary> b = getEditableGraphicBoundary();
    b->_translate(dx, dy);
    _updateGraphicsObject(b);
}

void CirrowGraphics::clipRect(int x, int y, int width, int height) {
    Reference<GraphicBoundary> b = getEditableGraphicBoundary();
    // Callers give positions relative to the current origin, but the boundary keeps its clip in
    // surface coordinates.
    b->_clipRect(b->_convertRelXToAbsX(x), b->_convertRelYToAbsY(y), width, height);
    _updateGraphicsObject(b);
}

void CirrowGraphics::setClip(int x, int y, int width, int height) {
    Reference<GraphicBoundary> b = getEditableGraphicBoundary();
    b->_setClip(b->_convertRelXToAbsX(x), b->_convertRelYToAbsY(y), width, height);
    _updateGraphicsObject(b);
}

void CirrowGraphics::_updateGraphicsObject(Reference<GraphicBoundary> b) {
    // The platform takes clip positions relative to its translation, so the old translation is
    // undone first and the new one set only after the clip.
    _graphics->translate(-_graphics->getTranslateX(), -_graphics->getTranslateY());
    int cx = b->clipX, cy = b->clipY, cw = b->clipWidth, ch = b->clipHeight;
    int w = surfaceWidth(), h = surfaceHeight();
    // A clip beyond the surface would come out with a negative size in the other branch, so it
    // becomes an empty one.
    if (cx + cw < 0 || cy + ch < 0 || cx > w || cy > h) {
        _graphics->setClip(0, 0, 0, 0);
    } else {
        // Only the part on the surface is passed on: a clip at -10 with a width of 50 becomes one
        // at 0 with a width of 40.
        int x = std::max(0, cx);
        int y = std::max(0, cy);
        _graphics->setClip(x, y, std::min(cx + cw, w) - x, std::min(cy + ch, h) - y);
    }
    _graphics->translate(b->areaX + b->translateX, b->areaY + b->translateY);
}

int CirrowGraphics::getTranslateX() {
    Reference<GraphicBoundary> b = LayoutStack::_getStackTop();
    return b->areaX + b->translateX;
}
int CirrowGraphics::getTranslateY() {
    Reference<GraphicBoundary> b = LayoutStack::_getStackTop();
    return b->areaY + b->translateY;
}
int CirrowGraphics::getElementWidth() {
    return LayoutStack::_getStackTop()->areaWidth;
}
int CirrowGraphics::getElementHeight() {
    return LayoutStack::_getStackTop()->areaHeight;
}
int CirrowGraphics::getClipX() {
    // Turned back from surface coordinates to the current origin, the form in which setClip()
    // takes it.
    return LayoutStack::_getStackTop()->clipX - getTranslateX();
}
int CirrowGraphics::getClipY() {
    return LayoutStack::_getStackTop()->clipY - getTranslateY();
}
int CirrowGraphics::getClipWidth() {
    return LayoutStack::_getStackTop()->clipWidth;
}
int CirrowGraphics::getClipHeight() {
    return LayoutStack::_getStackTop()->clipHeight;
}

// Hit tests take every edge: an area w wide accepts w + 1 columns.
bool CirrowGraphics::isInsideElement(int px, int py) {
    Reference<GraphicBoundary> b = LayoutStack::_getStackTop();
    return b->areaX <= px && px <= b->areaX + b->areaWidth && b->areaY <= py &&
           py <= b->areaY + b->areaHeight;
}

bool CirrowGraphics::isInsideElement(int px, int py, int margin) {
    Reference<GraphicBoundary> b = LayoutStack::_getStackTop();
    // This form follows the translation, so the tested area moves along with what is drawn, while
    // the form without a margin tests the area where it was entered. A positive margin widens the
    // area on all four sides.
    int rx = px - b->areaX - b->translateX;
    int ry = py - b->areaY - b->translateY;
    return rx + margin >= 0 && ry + margin >= 0 && rx - margin <= b->areaWidth &&
           ry - margin <= b->areaHeight;
}

// Multiplies the channels by factor / 256, green alone and red and blue together, since the empty
// byte between those two takes up the product's extra bits. A factor of 128 turns 0xFF8040 into
// 0x7F4020, and 256 keeps the colour. Factors have to stay within 0 to 256, or channels run into
// each other. The top byte is dropped.
int CirrowGraphics::scaleColor(int color, int factor) {
    uint32_t c = uint32_t(color), k = uint32_t(factor);
    return int((((k * (c & 0xFF00)) & 0xFF0000) | ((k * (c & 0xFF00FF)) & 0xFF00FF00)) >> 8);
}

// Each channel loses its lowest bit so that a carry stops at the channel
// above, where it turns the channel's overflow into 255.
int CirrowGraphics::addColors(int a, int b) {
    uint32_t sum = (uint32_t(a) & 0xFEFEFE) + (uint32_t(b) & 0xFEFEFE);
    uint32_t carries = sum & 0x1010100;
    // In the lowest channel 0xF0 + 0x20 gives 0x110. Its carry 0x100 less 0x001 is 0x0FF, which
    // fills the channel when it is merged in.
    return int(sum | (carries - (carries >> 8)));
}

void CirrowGraphics::setARGBColor(int argb) {
    // Remembered with its alpha, which fillTriangle() needs again later.
    _argbColor = argb;
    _graphics->setARGBColor(argb);
}

// The remembered colour becomes the complement, which never matches rgb, so
// triangles drawn after an opaque colour stay opaque.
void CirrowGraphics::setColor(int rgb) {
    setARGBColor(~rgb);
    // Has to come second, because the call above has just given the platform the complement.
    _graphics->setColor(rgb);
}

void CirrowGraphics::fillRect(int x, int y, int width, int height) {
    if (width < 1 || height < 1) return;
    _graphics->fillRect(x, y, width, height);
}

void CirrowGraphics::fillElement(int rgb) {
    setColor(rgb);
    // Seen from the translated origin, the element's corner lies at minus the translation, so the
    // fill covers the whole element however far the origin has moved.
    Reference<GraphicBoundary> b = LayoutStack::_getStackTop();
    if (b->areaWidth > 0 && b->areaHeight > 0)
        _graphics->fillRect(-b->translateX, -b->translateY, b->areaWidth, b->areaHeight);
}

void CirrowGraphics::fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3) {
    int c = _graphics->getColor();
    // The remembered alpha counts only while the platform still has the same rgb. After
    // setColor(0x102030) the remembered rgb is 0xEFDFCF, so the comparison fails and the triangle
    // is opaque.
    int argb = (c & RGB_MASK) == (_argbColor & RGB_MASK) ? _argbColor
                                                         : c | int(javax::microedition::lcdui::Image::OPAQUE);
    _graphics->fillTriangle(x1, y1, x2, y2, x3, y3, argb);
}

// The quad reaches one pixel left of the trimmed rectangle, as the drawn
// frames expect. The direct-graphics triangles change the platform colour,
// so it is put back: callers keep drawing in the colour they set.
void CirrowGraphics::fillTransparentRect(int x, int y, int width, int height, int argb) {
    int tx = getTranslateX(), ty = getTranslateY();
    // Moves the origin to the surface corner, so that the rectangle and the clip read below are in
    // the same coordinates. The last line moves it back, also when nothing was drawn.
    translate(-tx, -ty);
    int ax = tx + x, ay = ty + y;
    int cx = getClipX(), cy = getClipY(), cw = getClipWidth(), ch = getClipHeight();
    if (ay < cy + ch && ax < cx + cw && cy < ay + height && cx < ax + width) {
        int left = std::max(ax, cx), top = std::max(ay, cy);
        int right = std::min(ax + width, cx + cw), bottom = std::min(ay + height, cy + ch);
        if (right - left > 0 && bottom - top > 0) {
            int color = _graphics->getColor();
            // The corners are already trimmed to the clip, so it can be opened here. Kept in
            // place, it would cut off the extra column on the left whenever the rectangle begins
            // at the clip's edge.
            setClip(0, 0, CANVAS_WIDTH, CANVAS_HEIGHT);
            _graphics->fillTriangle(left - 1, top, right, top, right, bottom, argb);
            _graphics->fillTriangle(left - 1, top, right, bottom, left - 1, bottom, argb);
            setClip(cx, cy, cw, ch);
            // Goes to the platform directly, so the colour remembered for fillTriangle() does not
            // change.
            _graphics->setARGBColor(color);
        }
    }
    translate(tx, ty);
}

int CirrowGraphics::drawString(int font, Reference<String> text, int x, int y, int anchor) {
    return quarn::StringDrawing::_drawString(this, font, text, x, y, anchor);
}

int CirrowGraphics::drawStringInElement(int font, Reference<String> text, int anchor) {
    int width = getElementWidth(), height = getElementHeight();
    // The anchor also picks the point of the element the text is tied to: centred in a width of
    // 101, x is 50. Without a matching flag it is the left or top edge.
    int x = (anchor & Graphics::HCENTER) ? width >> 1 : (anchor & Graphics::RIGHT) ? width : 0;
    int y = (anchor & Graphics::VCENTER) ? height >> 1 : (anchor & Graphics::BOTTOM) ? height : 0;
    return drawString(font, text, x, y, anchor);
}

void CirrowGraphics::drawMultiLineString(int x, int y, int width, int height, int font,
                                         Reference<String> text, int alignment) {
    FormattedString::drawMultiLineString(this, x, y, width, height, font, text, alignment);
}

void CirrowGraphics::drawOutfit(int id, int x, int y, int frame) {
    quarn::ResourcesInUse::requestOutfit(id)->_draw(this, x, y, frame);
}

void CirrowGraphics::_drawFrame(Reference<OutfitFrame> frame, int x, int y, int tileWidth, int tileHeight,
                                int anchor) {
    // Inside an outfit state the frame's offsets and the anchor are handed to the platform call
    // instead of being added here, together with the scale and rotation.
    if (_currentState) {
        _drawTransformedFrame(frame, x, y, tileWidth, tileHeight, anchor);
        return;
    }
    x += frame->xOffset;
    y += frame->yOffset;
    // A swapped frame has the sides of its tile exchanged: a tile of 10 by 20 is anchored as one
    // of 20 by 10.
    int boxWidth = frame->swapped ? tileHeight : tileWidth;
    int boxHeight = frame->swapped ? tileWidth : tileHeight;
    // The anchor refers to the whole tile and not to the region, which may be smaller. It is used
    // up here, so the platform call gets the top left corner.
    if (anchor & Graphics::RIGHT)
        x -= boxWidth;
    else if (anchor & Graphics::HCENTER)
        x -= boxWidth >> 1;
    if (anchor & Graphics::BOTTOM)
        y -= boxHeight;
    else if (anchor & Graphics::VCENTER)
        y -= boxHeight >> 1;
    ImageDataReference& region = *frame->region;
    if (region.width == 0 || region.height == 0) return;
    _graphics->drawRegion(region._getImage(), region.x, region.y, region.width, region.height,
                          frame->transform, x, y, TOP_LEFT);
}

void CirrowGraphics::_drawTransformedFrame(Reference<OutfitFrame> frame, int x, int y, int tileWidth,
                                           int tileHeight, int anchor) {
    int boxWidth = frame->swapped ? tileHeight : tileWidth;
    int boxHeight = frame->swapped ? tileWidth : tileHeight;
    ImageDataReference& region = *frame->region;
    DrawingState& s = *_currentState;
    _graphics->drawRegion(region._getImage(), region.x, region.y, region.width, region.height,
                          frame->transform, x, y, boxWidth, boxHeight, frame->xOffset, frame->yOffset, anchor,
                          s.scaleX, s.scaleY, s.rotation, s.alpha);
}

void CirrowGraphics::enterOpenGLOutfitState() {
    Reference<DrawingState> s = _getNewDrawingState();
    s->_copyState(_currentState);
    // The link to the enclosing state is what exitOpenGLOutfitState() goes back by, so each entry
    // needs one exit.
    s->previous = _currentState;
    _currentState = s;
}

void CirrowGraphics::exitOpenGLOutfitState() {
    // The same link serves the stack and the free list, so the state below has to be read before
    // the link is changed.
    Reference<DrawingState> below = _currentState->previous;
    _currentState->previous = _freeStates;
    _freeStates = _currentState;
    _currentState = below;
}

Reference<CirrowOpenGLOutfitDrawingState> CirrowGraphics::_getNewDrawingState() {
    // Left states are used again, so a new one is made only when more are nested than before.
    if (!_freeStates) return new DrawingState();
    Reference<DrawingState> s = _freeStates;
    _freeStates = s->previous;
    s->previous = nullptr;
    return s;
}

Reference<javax::microedition::lcdui::Image>
CirrowGraphics::_createImageFromRawData(ArrayReference<char> data, int width, int height,
                                        Reference<Palette> palette, int bitsPerPixel, int orientation) {
    // Every image is unpacked into the one shared buffer, so width times height must not exceed
    // ARGB_BUFFER_SIZE.
    bool turned = _writeRGB(data, _argbBuffer, width, height, palette->getARGBs(), bitsPerPixel, orientation);
    return Image::createRGBImage(_argbBuffer, turned ? height : width, turned ? width : height, true);
}

// Rows of fewer than eight bits a pixel are padded to whole bytes; wider
// pixels are not. Orientations 1 and 3 only exchange the image's sides.
bool CirrowGraphics::_writeRGB(ArrayReference<char> data, ArrayReference<int> argb, int width, int height,
                               ArrayReference<int> colors, int bitsPerPixel, int orientation) {
    bool turned = (orientation & 3) % 2 == 1;
    bool known = bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                 bitsPerPixel == 16;
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(data.data());
    int pixelsPerByte = bitsPerPixel < 8 ? 8 / bitsPerPixel : 1;
    // Rounds the row up to whole bytes: 10 pixels of 2 bits, 4 to a byte, take up 12 places.
    int rowLength = (width + pixelsPerByte - 1) / pixelsPerByte * pixelsPerByte;
    // With any other depth no pixel is unpacked.
    int count = known ? width * height : 0;
    for (int i = 0; i < count; ++i) {
        // The place of the pixel with the padding counted in. For a width of 10 and rows of 12,
        // pixel 13 is row 1, column 3, so 12 + 3 = 15.
        int d = rowLength * (i / width) + i % width;
        int index;
        switch (bitsPerPixel) {
        case 1:
            // The leftmost pixel is in the highest bit: place 10 is in byte 1, shifted down by 7 -
            // 2 = 5.
            index = (bytes[d / 8] >> (7 - d % 8)) & 1;
            break;
        case 2:
            index = (bytes[d / 4] >> (6 - 2 * (d % 4))) & 3;
            break;
        case 4:
            index = (bytes[d / 2] >> (d % 2 == 0 ? 4 : 0)) & 0xF;
            break;
        case 8:
            // With a whole byte for each pixel a row has no padding, so the plain pixel number is
            // enough.
            index = bytes[i];
            break;
        case 16:
            // Two bytes form one palette index, high byte first, and not a colour of their own.
            index = bytes[2 * i] << 8 | bytes[2 * i + 1];
            break;
        default:
            index = 0;
            break;
        }
        argb[i] = colors[index];
    }
    // Works on the unpacked colours in place and is given the sizes before and after, which differ
    // only when the sides are exchanged.
    quarn::Images::_applyImageManipulation(argb, width, height, turned ? height : width,
                                           turned ? width : height, orientation);
    return turned;
}

} // namespace defaultpkg
