#include "com/tallowmere/platform/sensor/AcceleratorEventDispatcher.h"

#include "com/tallowmere/platform/sensor/AcceleratorChannelInfo.h"

namespace com::tallowmere::platform::sensor {

void AcceleratorEventDispatcher::init() {
    _channelX = new AcceleratorChannelInfo(new java::lang::String(u"X"));
    _channelY = new AcceleratorChannelInfo(new java::lang::String(u"Y"));
    _channelZ = new AcceleratorChannelInfo(new java::lang::String(u"Z"));
}

// The channels go with their handles at exit; no listener holds anything.
void AcceleratorEventDispatcher::cleanup() {}

} // namespace com::tallowmere::platform::sensor
