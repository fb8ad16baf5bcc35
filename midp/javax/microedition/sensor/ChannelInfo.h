#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "java/lang/String.h"

namespace javax::microedition::sensor {

// Describes one channel of a sensor.
class ChannelInfo : public virtual java::lang::Object {
public:
    virtual com::tallowmere::memory::Reference<java::lang::String> getName() = 0;
};

} // namespace javax::microedition::sensor
