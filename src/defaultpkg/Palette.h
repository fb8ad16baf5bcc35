#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// The colours of palette-indexed images.
class Palette : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<PALETTE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
