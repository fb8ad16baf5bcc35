/*
 * An abstract pairing of one channel's integer values with the description of that channel, so
 * that whoever receives the array can tell its source.
 */
#pragma once

#include "com/tallowmere/memory/Array.h"
#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"
#include "javax/microedition/sensor/ChannelInfo.h"

namespace javax::microedition::sensor {

// Values of one channel.
class Data : public virtual java::lang::Object {
public:
    virtual com::tallowmere::memory::ArrayReference<int> getIntValues() = 0;
    virtual com::tallowmere::memory::Reference<ChannelInfo> getChannelInfo() = 0;
};

} // namespace javax::microedition::sensor
