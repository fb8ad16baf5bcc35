#pragma once

#include "com/tallowmere/memory/Reference.h"

#include <memory>

namespace java::io {
class DataInputStream;
}
namespace javax::microedition::lcdui {
class Image;
}

namespace com::tallowmere::util {

// Decodes 8-bit truecolour pictures, with or without alpha, and 8-bit
// palette pictures, also in the variant whose data is raw DEFLATE with red
// and blue exchanged. A picture that is damaged or of another kind comes out
// fully transparent.
class PngParser {
public:
    // `in` stands just after the signature; it is read up to the end of the
    // picture and left open. Never null.
    static memory::Reference<javax::microedition::lcdui::Image>
    parsePNG(memory::Reference<java::io::DataInputStream> in);

    // A decoded picture before it becomes an image: width × height words
    // 0xAARRGGBB, row after row from the top.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::unique_ptr<int[]> argb;
    };
    static Pixels decodePixels(memory::Reference<java::io::DataInputStream> in);
};

} // namespace com::tallowmere::util
