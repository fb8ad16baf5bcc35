#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// The cursor of one measuring or drawing pass over a text.
class CharacterIterator : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<CHARACTER_ITERATOR_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()
};

} // namespace defaultpkg
