#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// A sprite outfit: a list of frames.
class Outfit : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<OUTFIT_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
