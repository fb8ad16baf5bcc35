#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// A region of the palette-indexed image data.
class ImageDataReference : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<IMAGE_DATA_REFERENCE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
