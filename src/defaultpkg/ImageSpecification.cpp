/*
 * Reads the record that describes how an image is built, and finds the built image in the engine's
 * image table.
 */
#include "defaultpkg/ImageSpecification.h"

#include "defaultpkg/AppMDZQuarn/engine/Images.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;

Reference<ImageSpecification> ImageSpecification::_read(int id, Reference<java::io::DataInputStream> in) {
    Reference<ImageSpecification> s = new ImageSpecification();
    // The id is not in the stream: the caller supplies it, and _getImage uses it as the index into
    // Images::_images.
    s->id = id;
    s->pixelBlock = in->readShort();
    s->palette = in->readShort();
    s->orientation = in->readByte();
    s->bitsPerPixel = in->readByte();
    s->width = in->readShort();
    s->height = in->readShort();
    return s;
}

Reference<javax::microedition::lcdui::Image> ImageSpecification::_getImage() {
    return quarn::Images::_images[id];
}

} // namespace defaultpkg
