#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// One queued touch event.
class PointerEvent : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<POINTER_EVENT_CLASS_ID, java::lang::Object>)
};

} // namespace defaultpkg
