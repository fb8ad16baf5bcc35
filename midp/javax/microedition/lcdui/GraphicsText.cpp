/*
 * Draws strings, substrings and single characters by turning each into a temporary texture on one
 * quad. The public methods add the translation and hand a pointer and length to drawText, which
 * measures, anchors, rasterises, draws and cleans up. The text colour goes into the bitmap, so the
 * quad itself is untinted. Nothing is cached: repeated text is rasterised again on each call.
 */
#include "javax/microedition/lcdui/Graphics.h"

#include "iPhoneGraphics.h"
#include "java/lang/String.h"
#include "javax/microedition/lcdui/Font.h"
#include "javax/microedition/lcdui/FontUtils.h"
#include "javax/microedition/lcdui/TextureLayout.h"

#include <GLES/gl.h>

namespace javax::microedition::lcdui {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

void Graphics::drawString(Reference<java::lang::String> text, int x, int y, int anchor) {
    drawSubstring(text, 0, text->length(), x, y, anchor);
}

void Graphics::drawString(const char16_t* text, int x, int y, int anchor) {
    drawString(Reference<java::lang::String>(new java::lang::String(text)), x, y, anchor);
}

void Graphics::drawSubstring(Reference<java::lang::String> text, int offset, int length, int x, int y,
                             int anchor) {
    if (length == 0) return;
    drawText(text->chars + offset, length, x + _translateX, y + _translateY, anchor);
}

void Graphics::drawChars(ArrayReference<char16_t> data, int offset, int length, int x, int y, int anchor) {
    drawText(data.data() + offset, length, x + _translateX, y + _translateY, anchor);
}

void Graphics::drawChar(char16_t ch, int x, int y, int anchor) {
    drawText(&ch, 1, x + _translateX, y + _translateY, anchor);
}

// Each text is rasterised whole into a texture of its own, drawn at once
// above everything before it, and thrown away. A baseline anchor places the
// top of the text; the ascent shift goes with the horizontal centre.
void Graphics::drawText(const char16_t* units, int length, int x, int y, int anchor) {
    Font* font = _font.get();
    int width = iPhoneGraphics::getSubstringWidth(units, 0, length, font);
    int height = FontUtils::getHeight(font);
    int texWidth = textureSide(width), texHeight = textureSide(height);
    if (anchor & RIGHT) x -= width;
    if (anchor & BOTTOM) y -= height;
    // The shifts add up: for BOTTOM with HCENTER, height 20, baseline 15 and y 100, the top is 65.
    if (anchor & HCENTER) y -= FontUtils::getBaseLine(font);
    int left = (anchor & HCENTER) ? x - (width >> 1) : x;
    int top = (anchor & VCENTER) ? y - (height >> 1) : y;
    unsigned char* bitmap =
        iPhoneGraphics::createStringImageData(units, 0, length, font, _color, texWidth, texHeight);

    // The earlier batch is closed before the texture binding changes under it.
    closeBatch();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL's default minifying filter expects mipmaps, and this texture has none, so a plain filter
    // must be set.
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap);
    prepareBuffer(GL_TRIANGLE_STRIP, texture, 8, UNTINTED, true, false);
    float right = float(left + width), bottom = float(top + height);
    // Only the used part of the texture is mapped: text 50 by 20 in a 64 by 32 texture gives s
    // 0.78125 and t 0.625.
    float s = float(width) / float(texWidth), t = float(height) / float(texHeight);
    addTexturedVertex(float(left), float(top), 0, 0);
    addTexturedVertex(right, float(top), s, 0);
    addTexturedVertex(float(left), bottom, 0, t);
    addTexturedVertex(right, bottom, s, t);
    // The quad must be drawn before its texture is deleted. The bitmap belongs to this method and
    // is freed here too.
    closeBatch();
    glDeleteTextures(1, &texture);
    delete[] bitmap;
}

} // namespace javax::microedition::lcdui
