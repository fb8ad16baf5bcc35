#pragma once

#include "defaultpkg/Interfaces.h"

namespace defaultpkg {

// The drawing facade over the frame's graphics.
class CirrowGraphics : public virtual java::lang::Object, public CirrowGraphicsInterface {
public:
    GLORP_TYPE_RULE(
        java::lang::TypeRule<CIRROW_GRAPHICS_CLASS_ID, java::lang::Object, CirrowGraphicsInterface>)
};

} // namespace defaultpkg
