/*
 * Reads one frame record of eight bytes: three signed shorts, a transform byte and a boolean.
 */
#include "defaultpkg/OutfitFrame.h"

namespace defaultpkg {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

Reference<OutfitFrame> OutfitFrame::_read(Reference<java::io::DataInputStream> in,
                                          ArrayReference<Reference<ImageDataReference>> regions) {
    int index = in->readShort();
    int xOffset = in->readShort();
    int yOffset = in->readShort();
    int transform = in->readByte();
    bool swapped = in->readBoolean();
    // The region is looked up at once, so the regions must be read before the frames.
    return new OutfitFrame(regions[index], xOffset, yOffset, transform, swapped);
}

} // namespace defaultpkg
