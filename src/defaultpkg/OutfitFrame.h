#pragma once

#include "defaultpkg/ImageDataReference.h"

namespace defaultpkg {

// One frame of an outfit: an image region at an offset, drawn with one of
// the eight region transforms; swapped frames have a box tile-height wide.
class OutfitFrame : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<OUTFIT_FRAME_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    OutfitFrame(com::tallowmere::memory::Reference<ImageDataReference> region, int xOffset, int yOffset,
                int transform, bool swapped)
        : region(region), xOffset(xOffset), yOffset(yOffset), transform(transform), swapped(swapped) {}

    static com::tallowmere::memory::Reference<OutfitFrame>
    _read(com::tallowmere::memory::Reference<java::io::DataInputStream> in,
          com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<ImageDataReference>>
              regions);

    com::tallowmere::memory::Reference<ImageDataReference> region;
    int xOffset = 0;
    int yOffset = 0;
    int transform = 0;
    bool swapped = false;
};

} // namespace defaultpkg
