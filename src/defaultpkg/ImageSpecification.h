#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "java/io/DataInputStream.h"
#include "javax/microedition/lcdui/Image.h"

namespace defaultpkg {

// How one image is built from palette-indexed data: the pixel block that
// holds it, its palette, orientation, bits per pixel and size.
class ImageSpecification : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<IMAGE_SPECIFICATION_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    static com::tallowmere::memory::Reference<ImageSpecification>
    _read(int id, com::tallowmere::memory::Reference<java::io::DataInputStream> in);
    // The built image, or null while it is not loaded.
    com::tallowmere::memory::Reference<javax::microedition::lcdui::Image> _getImage();

    int id = 0;
    int pixelBlock = 0;
    int palette = 0;
    int orientation = 0;
    int bitsPerPixel = 0;
    int width = 0;
    int height = 0;
};

} // namespace defaultpkg
