/*
 * Describes a sensor channel by its name alone; getName hands back the very handle that the
 * constructor was given, with no check or conversion.
 */
#pragma once

#include "javax/microedition/sensor/ChannelInfo.h"

namespace com::tallowmere::platform::sensor {

class AcceleratorChannelInfo : public javax::microedition::sensor::ChannelInfo {
public:
    explicit AcceleratorChannelInfo(memory::Reference<java::lang::String> name) : _name(name) {}
    memory::Reference<java::lang::String> getName() override { return _name; }

    memory::Reference<java::lang::String> _name;
};

} // namespace com::tallowmere::platform::sensor
