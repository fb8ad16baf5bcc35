#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/sensor/ChannelInfo.h"

namespace com::tallowmere::platform::sensor {

// The desktop has no accelerometer: the three axes are described, and no
// listener ever registers, so nothing is ever dispatched.
class AcceleratorEventDispatcher {
public:
    AcceleratorEventDispatcher() = delete;

    static void init();
    static void cleanup();

    static inline int _listenerCount = 0;
    static inline memory::Reference<javax::microedition::sensor::ChannelInfo> _channelX;
    static inline memory::Reference<javax::microedition::sensor::ChannelInfo> _channelY;
    static inline memory::Reference<javax::microedition::sensor::ChannelInfo> _channelZ;
};

} // namespace com::tallowmere::platform::sensor
