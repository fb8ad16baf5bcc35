#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/String.h"

namespace javax::microedition::sensor {

class SensorInfo {
public:
    // Never given a text: nothing asks for a sensor by its context.
    static inline com::tallowmere::memory::Reference<java::lang::String> CONTEXT_TYPE_USER;
};

} // namespace javax::microedition::sensor
