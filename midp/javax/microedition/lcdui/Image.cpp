/*
 * Turns pixel arrays and PNG streams into GL textures. The createImage calls lead from a resource
 * name to a stream to the PNG parser, while createRGBImage copies its array and calls the
 * constructor. The constructor notes translucency, reorders the pixels, uploads them and pads the
 * edges; the destructor deletes the texture. GL calls here need a current context.
 */
#include "javax/microedition/lcdui/Image.h"

#include "com/tallowmere/util/PngParser.h"
#include "java/io/DataInputStream.h"
#include "java/io/InputStream.h"
#include "java/lang/Class.h"
#include "javax/microedition/lcdui/Graphics.h"
#include "javax/microedition/lcdui/TextureLayout.h"

#include <GLES/gl.h>

#include <algorithm>
#include <memory>

namespace javax::microedition::lcdui {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

namespace {

constexpr int RGB_COLOR_SCHEME = 24;

void upload(int x, int y, int width, int height, const void* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

// Linear filtering at the image's right and bottom edges reaches one texel
// into the padding; a copy of the edge there keeps the edge its own colour.
void repeatEdgesIntoPadding(const uint32_t* pixels, int width, int height, int texWidth, int texHeight) {
    const uint32_t* lastRow = pixels + size_t(height - 1) * width;
    if (height < texHeight) upload(0, height, width, 1, lastRow);
    if (width < texWidth) {
        // One extra entry holds the corner texel. A 20 by 10 image in a 32 by 16 texture gets its
        // last row again at row 10, and 11 texels in column 20.
        auto column = std::make_unique<uint32_t[]>(height + 1);
        for (int row = 0; row < height; ++row) column[row] = pixels[size_t(row) * width + width - 1];
        column[height] = lastRow[width - 1];
        // When the image fills the texture's height there is no row below it, so the corner is
        // left out.
        upload(width, 0, 1, height < texHeight ? height + 1 : height, column.get());
    }
}

} // namespace

Image::Image(int* pixels, int width, int height, int colorScheme, bool fromRGB, bool freeBuffer)
    : _width(width), _height(height), _colorScheme(colorScheme), _fromRGB(fromRGB) {
    glGenTextures(1, &_texture);
    int texWidth = textureSide(width), texHeight = textureSide(height);
    _texWidthInverse = 1.0f / float(texWidth);
    _texHeightInverse = 1.0f / float(texHeight);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // This only reserves storage, whose contents are undefined until the uploads below.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texWidth, texHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    auto* argb = reinterpret_cast<uint32_t*>(pixels);
    // Each side is clamped on its own, since two negative sides would multiply to a positive
    // count.
    int count = std::max(width, 0) * std::max(height, 0);
    for (int index = 0; index < count; ++index) {
        if ((argb[index] & OPAQUE) != OPAQUE) _translucent = true;
        // This changes the caller's array: 0x80112233 becomes 0x80332211, and stays so when
        // freeBuffer is false.
        argb[index] = toRgbaOrder(argb[index]);
    }
    if (count > 0) {
        upload(0, 0, width, height, argb);
        repeatEdgesIntoPadding(argb, width, height, texWidth, texHeight);
    }
    if (freeBuffer) delete[] pixels;
}

Image::~Image() {
    glDeleteTextures(1, &_texture);
}

Reference<Image> Image::createImage(Reference<java::lang::String> name) {
    return createImage(Reference<java::lang::Class>(new java::lang::Class())->getResourceAsStream(name));
}

Reference<Image> Image::createImage(Reference<java::io::InputStream> stream) {
    if (!stream) return nullptr;
    Reference<java::io::DataInputStream> data = new java::io::DataInputStream(stream);
    // Reading these eight bytes leaves the stream at the first PNG chunk for the parser.
    data->readLong(); // the signature, taken as it is
    return com::tallowmere::util::PngParser::parsePNG(data);
}

Reference<Image> Image::createRGBImage(ArrayReference<int> rgb, int width, int height, bool processAlpha) {
    int count = width * height;
    // The constructor reorders and frees this copy, so the caller's array stays untouched.
    int* pixels = new int[count];
    for (int index = 0; index < count; ++index) {
        uint32_t pixel = uint32_t(rgb[index]);
        pixels[index] = int(processAlpha ? pixel : (pixel & ~OPAQUE) | OPAQUE);
    }
    return new Image(pixels, width, height, RGB_COLOR_SCHEME, true, true);
}

Reference<Graphics> Image::getGraphics() {
    return nullptr;
}

void Image::getRGB(ArrayReference<int>, int, int, int, int, int, int) {}

} // namespace javax::microedition::lcdui
