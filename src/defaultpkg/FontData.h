#pragma once

#include "defaultpkg/ClassRegistry.h"

namespace defaultpkg {

// An entry of the font table.
class FontData : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<FONT_DATA_CLASS_ID, java::lang::Object>)

    // Line height in pixels: top margin, glyph cell and bottom margin.
    virtual int getHeight() = 0;
};

} // namespace defaultpkg
