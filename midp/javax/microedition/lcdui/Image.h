#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

#include <cstdint>

namespace java::io {
class InputStream;
}

namespace javax::microedition::lcdui {

class Graphics;

// An immutable picture, held as one GL texture whose sides are powers of
// two; the image fills its top-left corner. The pixels are not kept.
class Image : public java::lang::Object {
public:
    // Full alpha, as the mask of a 0xAARRGGBB word and as the byte alone.
    static constexpr uint32_t OPAQUE = 0xFF000000;
    static constexpr int OPAQUE_ALPHA = 0xFF;

    // `pixels` holds width × height words 0xAARRGGBB, row after row from the
    // top; they are reordered in place for the upload. With freeBuffer the
    // image frees the array (it must come from new[]) once uploaded.
    Image(int* pixels, int width, int height, int colorScheme, bool fromRGB, bool freeBuffer);
    ~Image() override;

    // The PNG picture of a bundle resource; null when the bundle has none of
    // that name.
    static com::tallowmere::memory::Reference<Image>
    createImage(com::tallowmere::memory::Reference<java::lang::String> name);
    // The PNG picture that the stream holds, signature first; null for no stream.
    static com::tallowmere::memory::Reference<Image>
    createImage(com::tallowmere::memory::Reference<java::io::InputStream> stream);
    // A copy of width × height pixels from the start of the array; without
    // processAlpha every pixel is made opaque.
    static com::tallowmere::memory::Reference<Image>
    createRGBImage(com::tallowmere::memory::ArrayReference<int> rgb, int width, int height,
                   bool processAlpha);

    // Images are never drawn into.
    virtual com::tallowmere::memory::Reference<Graphics> getGraphics();
    virtual int getHeight() { return _height; }
    virtual void getRGB(com::tallowmere::memory::ArrayReference<int> rgb, int offset, int scanlength, int x,
                        int y, int width, int height);
    virtual int getWidth() { return _width; }
    virtual int getColorScheme() { return _colorScheme; }

    // True when some pixel is not fully opaque; such images draw blended.
    bool hasAlpha() const { return _translucent; }

    int _width = 0;
    int _height = 0;
    int _colorScheme = 0;
    bool _fromRGB = false;
    uint32_t _texture = 0;
    bool _translucent = false;
    float _texWidthInverse = 0;
    float _texHeightInverse = 0;
};

} // namespace javax::microedition::lcdui
