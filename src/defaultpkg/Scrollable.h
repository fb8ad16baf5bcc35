#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// The kinetic scrolling shared by the text box and the list.
class Scrollable : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<SCROLLABLE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
