#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// The cursor of one measuring or drawing pass over a text. The pen is where
// the next glyph goes, after the previous glyph's letter spacing; the right
// edge is where the last glyph ended, without it.
class CharacterIterator : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<CHARACTER_ITERATOR_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    virtual void initialize(int startIndex, int x, int y) {
        index = startIndex;
        penX = rightEdge = x;
        baselineY = y;
    }

    int index = 0;
    int penX = 0;
    int rightEdge = 0;
    int baselineY = 0;
};

} // namespace defaultpkg
