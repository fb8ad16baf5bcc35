/*
 * Draws shapes, text, images and outfits through `_graphics`, which has to be set before any
 * drawing call. The simple shape calls hand their coordinates on unchanged, while positions and
 * clips come from entering elements and saving clips, and outfit rotation, scale and opacity come
 * from the current drawing state. Each enter needs its exit and each save its restore, in reverse
 * order; the two guard classes at the end tie those pairs to a C++ scope. The colour and the pixel
 * buffer are static, so instances share them.
 */
#pragma once

#include "defaultpkg/CirrowOpenGLOutfitDrawingState.h"
#include "defaultpkg/GraphicBoundary.h"
#include "defaultpkg/Interfaces.h"
#include "javax/microedition/lcdui/Graphics.h"
#include "javax/microedition/lcdui/Image.h"

#include <cstdint>

namespace defaultpkg {

class OutfitFrame;
class Palette;

// The drawing facade over the frame's graphics. Painters enter elements and
// draw relative to the current one; enter and exit, save and restore form
// one stack of boundaries, so clip and origin come back exactly as they were.
class CirrowGraphics : public virtual java::lang::Object, public CirrowGraphicsInterface {
public:
    using Graphics = javax::microedition::lcdui::Graphics;
    using Image = javax::microedition::lcdui::Image;
    template <class T>
    using Reference = com::tallowmere::memory::Reference<T>;
    template <class T>
    using ArrayReference = com::tallowmere::memory::ArrayReference<T>;
    using DrawingState = CirrowOpenGLOutfitDrawingState;

    GLORP_TYPE_RULE(
        java::lang::TypeRule<CIRROW_GRAPHICS_CLASS_ID, java::lang::Object, CirrowGraphicsInterface>)

    static constexpr int ARGB_BUFFER_SIZE = 1114465; // the largest image that can be built
    // The cast gives the lowest int, -2147483648, so this mark sorts below every other int,
    // ELEMENT_MARK_BASE included.
    static constexpr int ROOT_MARK = int(0x80000000);
    static constexpr int ELEMENT_MARK_BASE = 4096;
    static constexpr int CANVAS_WIDTH = 1024;
    static constexpr int CANVAS_HEIGHT = 768;
    static constexpr int WHITE = 0xFFFFFF;
    static constexpr int BLACK = 0x000000;

    // Unscoped with an int base, so a value passes directly as the `mode` argument of the enter
    // methods.
    enum ClipMode : int { CLIP_INTERSECT = 0, CLIP_TO_ELEMENT = 1, CLIP_MOVE_ENCLOSING = 2 };

    static inline ArrayReference<int> _argbBuffer;
    static inline int _argbColor;
    static inline int enterElementCounter;
    static inline int saveClipCounter;
    static inline bool __initialized = false;
    static void __clinit();
    static void __clfinalize();

    // Tells whether a graphics object is set. The inline drawing methods below use `_graphics`
    // without asking, so callers need this to be true first.
    virtual bool _isBound() { return bool(_graphics); }
    virtual Reference<DrawingState> _getNewDrawingState();
    virtual void _bind(Reference<Graphics> graphics);
    Reference<Graphics> _getMidpGraphics() { return _graphics; }
    void _initElementStack();

    // Zero offsets and mode 0, which is CLIP_INTERSECT.
    void enterElement(int x, int y, int width, int height) { _enterElement(x, y, width, height, 0, 0, 0); }
    void enterElement(int64_t element);
    void enterElement(int64_t element, int dx, int dy);
    void enterElement(int64_t element, int mode);
    // The type of the first argument decides between this and the x, y, width, height overload, as
    // both take four values. An int64_t selects this one; an element held in a plain int would be
    // read as an x coordinate. With two arguments the second is the mode, not an offset.
    void enterElement(int64_t element, int dx, int dy, int mode);
    void _enterElement(int x, int y, int width, int height, int dx, int dy, int mode);
    void exitElement();
    void saveClip();
    void restoreClip();
    void _saveClip(int id);
    void _restoreClip(int id);
    void translate(int dx, int dy);
    void clipRect(int x, int y, int width, int height);
    void setClip(int x, int y, int width, int height);
    Reference<GraphicBoundary> getEditableGraphicBoundary();
    void _updateGraphicsObject(Reference<GraphicBoundary> boundary);

    int getTranslateX();
    int getTranslateY();
    // The origin of the current element is the current translation, so both names give the same
    // number.
    int getElementX() { return getTranslateX(); }
    int getElementY() { return getTranslateY(); }
    int getElementWidth();
    int getElementHeight();
    int getClipX();
    int getClipY();
    int getClipWidth();
    int getClipHeight();
    bool isInsideElement(int px, int py);
    bool isInsideElement(int px, int py, int margin);

    // Each part has to lie in 0 to 255, since nothing is masked: rgb(255, 128, 0) gives 0xFF8000,
    // but a green of 256 would set the lowest bit of red. The top eight bits stay zero for parts
    // in range.
    static int rgb(int red, int green, int blue) { return (red << 16) | (green << 8) | blue; }
    static int scaleColor(int color, int factor);
    static int addColors(int a, int b);
    void setARGBColor(int argb);
    void setColor(int rgb);

    void fillRect(int x, int y, int width, int height);
    void fillElement(int rgb);
    void fillEllipse(int x, int y, int width, int height) { _graphics->fillArc(x, y, width, height, 0, 360); }
    void drawRect(int x, int y, int width, int height) { _graphics->drawRect(x, y, width, height); }
    void drawVerticalLine(int x, int y1, int y2) { _graphics->drawLine(x, y1, x, y2); }
    void drawHorizontalLine(int x1, int y, int x2) { _graphics->drawLine(x1, y, x2, y); }
    void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3);
    void fillTransparentRect(int x, int y, int width, int height, int argb);

    int drawString(int font, Reference<java::lang::String> text, int x, int y, int anchor);
    int drawStringInElement(int font, Reference<java::lang::String> text, int anchor);
    void drawMultiLineString(int x, int y, int width, int height, int font,
                             Reference<java::lang::String> text, int alignment);
    Reference<Image> loadImage(Reference<java::lang::String> name) { return Image::createImage(name); }
    void drawImage(Reference<Image> image, int x, int y, int anchor) {
        _graphics->drawImage(image, x, y, anchor);
    }

    void drawOutfit(int id, int x, int y, int frame);
    void drawOutfit(int id, int x, int y) { drawOutfit(id, x, y, 0); }
    void _drawFrame(Reference<OutfitFrame> frame, int x, int y, int tileWidth, int tileHeight, int anchor);
    void _drawTransformedFrame(Reference<OutfitFrame> frame, int x, int y, int tileWidth, int tileHeight,
                               int anchor);
    void enterOpenGLOutfitState();
    void exitOpenGLOutfitState();
    // Adds to the current state, so turns accumulate: 128 is a quarter turn, and a second 128
    // makes it a half turn. `_currentState` must be set.
    void addOpenGLOutfitRotate(int angle) { _currentState->rotation += angle; }

    static Reference<Image> _createImageFromRawData(ArrayReference<char> data, int width, int height,
                                                    Reference<Palette> palette, int bitsPerPixel,
                                                    int orientation);
    static bool _writeRGB(ArrayReference<char> data, ArrayReference<int> argb, int width, int height,
                          ArrayReference<int> colors, int bitsPerPixel, int orientation);

    Reference<Graphics> _graphics;
    Reference<DrawingState> _currentState;
    // States link through their single `previous` field, so a state can be in this chain or in the
    // one from `_currentState`, not in both.
    Reference<DrawingState> _freeStates;

private:
    static int surfaceWidth() { return CANVAS_WIDTH; }
    static int surfaceHeight() { return CANVAS_HEIGHT; }
};

// Enters an element for the lifetime of the guard and leaves it after.
class ElementScope {
public:
    // Arguments are taken by value with their own types, so an int64_t element still reaches the
    // element overloads.
    template <class... Args>
    ElementScope(CirrowGraphics& g, Args... args) : _g(g) {
        _g.enterElement(args...);
    }
    ~ElementScope() { _g.exitElement(); }
    // A copy would exit the same element a second time when destroyed.
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;

private:
    // Held by reference, so the graphics object must outlive the guard.
    CirrowGraphics& _g;
};

// Saves the clip for the lifetime of the guard and restores it after.
class ClipScope {
public:
    explicit ClipScope(CirrowGraphics& g) : _g(g) { _g.saveClip(); }
    // Locals are destroyed in reverse order, so clip and element guards nested in one function
    // unwind their shared stack correctly.
    ~ClipScope() { _g.restoreClip(); }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;

private:
    CirrowGraphics& _g;
};

} // namespace defaultpkg
