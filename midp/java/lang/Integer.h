#pragma once

#include "com/tallowmere/memory/Reference.h"

namespace java::lang {

class Integer {
public:
    // A radix outside 2 to 36 writes decimal.
    static com::tallowmere::memory::Reference<String> toString(int value, int radix);
    static com::tallowmere::memory::Reference<String> toString(int value);

    // Never fails: an optional leading '-', then every unit is a digit, '0'
    // to '9' and 'a' to 'z' in either case giving 0 to 35 whatever the
    // radix, anything else 0; overflow wraps.
    static int parseInt(com::tallowmere::memory::Reference<String> s, int radix);
    static int parseInt(com::tallowmere::memory::Reference<String> s);
};

} // namespace java::lang
