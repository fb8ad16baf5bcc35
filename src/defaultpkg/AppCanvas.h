#pragma once

#include "defaultpkg/Interfaces.h"

namespace defaultpkg {

// The application's one displayable.
class AppCanvas : public virtual java::lang::Object, public _IAppCanvas {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<APP_CANVAS_CLASS_ID, java::lang::Object, _IAppCanvas>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
