#pragma once

#include "defaultpkg/Scrollable.h"

namespace defaultpkg {

// The list widget.
class List : public Scrollable {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<LIST_CLASS_ID, Scrollable>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
