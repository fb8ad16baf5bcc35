#pragma once

#include "defaultpkg/Scrollable.h"

namespace defaultpkg {

// The text-box widget.
class TextBox : public Scrollable {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<TEXT_BOX_CLASS_ID, Scrollable>)
};

} // namespace defaultpkg
