/*
 * Ties a pixel rectangle to the specification of the image it lies in. The region holds no image
 * of its own: _getImage asks the specification at every call, so a region can be made before its
 * image is loaded and follows later changes.
 */
#pragma once

#include "defaultpkg/ImageSpecification.h"

namespace defaultpkg {

// A rectangle inside one built image, in that image's pixels.
class ImageDataReference : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<IMAGE_DATA_REFERENCE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    ImageDataReference(com::tallowmere::memory::Reference<ImageSpecification> specification, int x, int y,
                       int width, int height)
        : specification(specification), x(x), y(y), width(width), height(height) {}

    static com::tallowmere::memory::Reference<ImageDataReference>
    _read(com::tallowmere::memory::Reference<java::io::DataInputStream> in,
          com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<ImageSpecification>>
              specifications);
    // Null while the image is not loaded; specification itself must not be null.
    com::tallowmere::memory::Reference<javax::microedition::lcdui::Image> _getImage() {
        return specification->_getImage();
    }

    com::tallowmere::memory::Reference<ImageSpecification> specification;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

} // namespace defaultpkg
