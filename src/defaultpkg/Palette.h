#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "java/io/DataInputStream.h"

namespace defaultpkg {

// The 0xAARRGGBB colours of palette-indexed images.
class Palette : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<PALETTE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    // The flag is carried by the file and changes nothing.
    Palette(com::tallowmere::memory::ArrayReference<int> colors, bool flag) : colors(colors), flag(flag) {}

    static com::tallowmere::memory::Reference<Palette>
    _read(com::tallowmere::memory::Reference<java::io::DataInputStream> in);
    static void _skip(com::tallowmere::memory::Reference<java::io::DataInputStream> in);
    virtual com::tallowmere::memory::ArrayReference<int> getARGBs() { return colors; }

    com::tallowmere::memory::ArrayReference<int> colors;
    bool flag = false;
};

} // namespace defaultpkg
