#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// How an image is built from palette-indexed data.
class ImageSpecification : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<IMAGE_SPECIFICATION_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
