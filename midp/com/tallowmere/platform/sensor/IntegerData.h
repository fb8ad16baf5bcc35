/*
 * Holds an array of int values together with the channel info they were given with. The
 * constructor stores both handles and the getters return them as they are, without checking that
 * either is set.
 */
#pragma once

#include "javax/microedition/sensor/Data.h"

namespace com::tallowmere::platform::sensor {

class IntegerData : public javax::microedition::sensor::Data {
public:
    IntegerData(memory::ArrayReference<int> values,
                memory::Reference<javax::microedition::sensor::ChannelInfo> channel)
        : _values(values), _channel(channel) {}
    memory::ArrayReference<int> getIntValues() override { return _values; }
    memory::Reference<javax::microedition::sensor::ChannelInfo> getChannelInfo() override { return _channel; }

    memory::ArrayReference<int> _values;
    memory::Reference<javax::microedition::sensor::ChannelInfo> _channel;
};

} // namespace com::tallowmere::platform::sensor
