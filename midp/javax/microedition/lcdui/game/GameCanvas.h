#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/lcdui/Canvas.h"
#include "javax/microedition/lcdui/Graphics.h"

namespace javax::microedition::lcdui::game {

// A canvas that makes its Graphics, and with it the GL surface, on first
// request, and shows each frame through it.
class GameCanvas : public Canvas {
public:
    explicit GameCanvas(bool suppressKeyEvents);
    ~GameCanvas() override;

    void sizeChanged(int width, int height) override;
    void resizeImpl(int width, int height) override;
    void paint(com::tallowmere::memory::Reference<Graphics>) override {}

    virtual void flushGraphics();
    // The rectangle is not used: the whole frame is flushed.
    virtual void flushGraphics(int x, int y, int width, int height);
    virtual com::tallowmere::memory::Reference<Graphics> getGraphics();

    // Drawing goes through GL; this buffer only mirrors the canvas's size.
    com::tallowmere::memory::ArrayReference<char> _pixels;
    com::tallowmere::memory::Reference<Graphics> _graphics;

private:
    static constexpr int BYTES_PER_PIXEL = 4;
    static constexpr int RGB_FORMAT = 24;
    void allocatePixels();
};

} // namespace javax::microedition::lcdui::game
