#pragma once

#include "java/lang/Object.h"

#include <memory>

namespace javax::microedition::lcdui {

// An immutable picture. Its pixels are kept in the byte order of a texture,
// red, green, blue, alpha in memory, ready to be handed to the screen.
class Image : public java::lang::Object {
public:
    // `pixels` holds width × height words 0xAARRGGBB, row after row from the
    // top; they are reordered in place. With ownsPixels the image takes the
    // array over (it must come from new[]) and the caller leaves it alone;
    // otherwise the image keeps a copy.
    Image(int* pixels, int width, int height, int colorScheme, bool flag, bool ownsPixels);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getColorScheme() const { return colorScheme; }
    // True when some pixel is not fully opaque.
    bool hasAlpha() const { return translucent; }
    // width × height words whose bytes in memory are red, green, blue, alpha.
    const int* texturePixels() const { return pixels.get(); }

    int width = 0;
    int height = 0;
    int colorScheme = 0;
    bool flag = false;
    bool translucent = false;
    std::unique_ptr<int[]> pixels;
};

} // namespace javax::microedition::lcdui
