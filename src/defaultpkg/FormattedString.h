#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// A text laid out in lines and paragraphs.
class FormattedString : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<FORMATTED_STRING_CLASS_ID, java::lang::Object>)
};

} // namespace defaultpkg
