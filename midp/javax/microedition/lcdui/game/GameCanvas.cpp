/*
 * Ties a canvas to one Graphics that is made on demand and remade on resize. Both flushGraphics
 * forms end in flush on that object, and getGraphics creates it if none exists yet.
 */
#include "javax/microedition/lcdui/game/GameCanvas.h"

#include "java/lang/String.h"
#include "javax/microedition/lcdui/Image.h"

namespace javax::microedition::lcdui::game {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;

GameCanvas::GameCanvas(bool) {
    allocatePixels();
}

GameCanvas::~GameCanvas() {
    _pixels = nullptr;
    _graphics = nullptr;
}

void GameCanvas::allocatePixels() {
    // Four bytes a pixel: 320 by 480 takes 614400.
    _pixels = new Array<char>(getWidth() * getHeight() * BYTES_PER_PIXEL);
}

void GameCanvas::sizeChanged(int width, int height) {
    setWidth(width);
    setHeight(height);
}

void GameCanvas::resizeImpl(int width, int height) {
    Displayable::resizeImpl(width, height);
    allocatePixels();
    Graphics::sizeChanged();
    // Graphics is given a raw pointer into _pixels, so replacing the buffer calls for a new
    // Graphics as well.
    _graphics = new Graphics(_pixels.data(), width, height, RGB_FORMAT, true, nullptr);
    sizeChanged(width, height);
}

Reference<Graphics> GameCanvas::getGraphics() {
    if (!_graphics)
        _graphics = new Graphics(_pixels.data(), getWidth(), getHeight(), RGB_FORMAT, true, nullptr);
    return _graphics;
}

void GameCanvas::flushGraphics() {
    flushGraphics(0, 0, getWidth(), getHeight());
}

void GameCanvas::flushGraphics(int, int, int, int) {
    getGraphics()->flush();
}

} // namespace javax::microedition::lcdui::game
