#pragma once

namespace javax::microedition::lcdui {
class Font;
class Graphics;
} // namespace javax::microedition::lcdui

// The one GL context and the surface that drawing goes to: a framebuffer
// with a colour and a depth renderbuffer, presented into the window.
class iPhoneGraphics {
public:
    static void initContext();
    static void initBuffers(javax::microedition::lcdui::Graphics* graphics);
    static void releaseBuffers();
    static unsigned getRenderbuffer() { return _viewRenderbuffer; }
    static void flushRenderbuffer();

    // Text drawn with the platform's fonts.
    static int getSubstringWidth(const char16_t* chars, int offset, int length,
                                 javax::microedition::lcdui::Font* font);
    // A new bitmap of texWidth x texHeight premultiplied RGBA pixels, rows from
    // the top, holding the text at its top-left corner; the caller frees it.
    static unsigned char* createStringImageData(const char16_t* chars, int offset, int length,
                                                javax::microedition::lcdui::Font* font, unsigned color,
                                                int texWidth, int texHeight);

    static unsigned _viewFramebuffer;
    static unsigned _viewRenderbuffer;
    static unsigned _depthRenderbuffer;
};
