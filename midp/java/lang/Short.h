#pragma once

#include "java/lang/Integer.h"

namespace java::lang {

class Short {
public:
    // The low 16 bits of the lenient int parse, read as signed.
    static short parseShort(com::tallowmere::memory::Reference<String> s, int radix) {
        return static_cast<short>(Integer::parseInt(s, radix));
    }
};

} // namespace java::lang
