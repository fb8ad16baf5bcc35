/*
 * Connects the drawing code to the window and fonts of the device. initBuffers obtains a surface,
 * keeps its three buffer names in the static fields and passes its size to Graphics;
 * releaseBuffers hands the same names back. Text takes a separate path, measured or drawn into
 * plain memory without touching those fields.
 */
#include "iPhoneGraphics.h"

#include "DeviceWindow.h"
#include "SystemFonts.h"
#include "javax/microedition/lcdui/Font.h"
#include "javax/microedition/lcdui/Graphics.h"

unsigned iPhoneGraphics::_viewFramebuffer = 0;
unsigned iPhoneGraphics::_viewRenderbuffer = 0;
unsigned iPhoneGraphics::_depthRenderbuffer = 0;

void iPhoneGraphics::initContext() {
    host::DeviceWindow::openOrExit();
}

void iPhoneGraphics::initBuffers(javax::microedition::lcdui::Graphics*) {
    host::DeviceWindow::Surface surface = host::DeviceWindow::createSurface();
    _viewFramebuffer = surface.framebuffer;
    _viewRenderbuffer = surface.colorRenderbuffer;
    _depthRenderbuffer = surface.depthRenderbuffer;
    javax::microedition::lcdui::Graphics::_surfaceWidth = surface.width;
    javax::microedition::lcdui::Graphics::_surfaceHeight = surface.height;
}

void iPhoneGraphics::releaseBuffers() {
    host::DeviceWindow::Surface surface;
    surface.framebuffer = _viewFramebuffer;
    surface.colorRenderbuffer = _viewRenderbuffer;
    surface.depthRenderbuffer = _depthRenderbuffer;
    host::DeviceWindow::releaseSurface(surface);
    // Zeroed names keep the fields from referring to buffers that were given back.
    _viewFramebuffer = _viewRenderbuffer = _depthRenderbuffer = 0;
}

void iPhoneGraphics::flushRenderbuffer() {
    host::DeviceWindow::present();
}

int iPhoneGraphics::getSubstringWidth(const char16_t* chars, int offset, int length,
                                      javax::microedition::lcdui::Font* font) {
    return int(host::textWidth(font->_platformFont, chars + offset, length));
}

unsigned char* iPhoneGraphics::createStringImageData(const char16_t* chars, int offset, int length,
                                                     javax::microedition::lcdui::Font* font, unsigned color,
                                                     int texWidth, int texHeight) {
    // The trailing parentheses zero the bitmap, so pixels the text does not cover stay
    // transparent. Widening texWidth first makes the product size_t, not int. The array form of
    // new calls for delete[].
    auto* bitmap = new unsigned char[size_t(texWidth) * texHeight * 4]();
    float red = float(double((color >> 16) & 0xFF) / 255.0);
    float green = float(double((color >> 8) & 0xFF) / 255.0);
    float blue = float(double(color & 0xFF) / 255.0);
    // Text whose colour has no alpha at all is drawn opaque.
    unsigned alpha = color >> 24;
    // For example, 0x80FF0000 gives red at 128/255, about 0.5, while 0x00FF0000 gives red at 1.0.
    float opacity = alpha == 0 ? 1.0f : float(double(alpha) / 255.0);
    host::drawText(font->_platformFont, chars + offset, length, red, green, blue, opacity, bitmap, texWidth,
                   texHeight);
    return bitmap;
}
