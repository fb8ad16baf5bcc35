/*
 * Checks that init() names the three channels and starts without listeners, that the X channel
 * outlives cleanup(), and that an IntegerData gives back the values and channel it was built with.
 */
#include "com/tallowmere/platform/sensor/AcceleratorEventDispatcher.h"
#include "com/tallowmere/platform/sensor/IntegerData.h"

#include <gtest/gtest.h>

namespace {

using namespace com::tallowmere::platform::sensor;

TEST(AcceleratorTest, LaunchDescribesTheThreeAxes) {
    AcceleratorEventDispatcher::init();
    EXPECT_TRUE(AcceleratorEventDispatcher::_channelX->getName()->equals(u"X"));
    EXPECT_TRUE(AcceleratorEventDispatcher::_channelY->getName()->equals(u"Y"));
    EXPECT_TRUE(AcceleratorEventDispatcher::_channelZ->getName()->equals(u"Z"));
    EXPECT_EQ(AcceleratorEventDispatcher::_listenerCount, 0);
    AcceleratorEventDispatcher::cleanup();
    EXPECT_TRUE(AcceleratorEventDispatcher::_channelX); // released only at exit

    com::tallowmere::memory::ArrayReference<int> values = new com::tallowmere::memory::Array<int>(3);
    com::tallowmere::memory::Reference<IntegerData> data =
        new IntegerData(values, AcceleratorEventDispatcher::_channelX);
    EXPECT_EQ(data->getIntValues(), values);
    EXPECT_EQ(data->getChannelInfo(), AcceleratorEventDispatcher::_channelX);
    // The channels are static and cleanup() leaves X in place, so the test clears all three
    // references itself instead of keeping them until the process exits.
    AcceleratorEventDispatcher::_channelX = nullptr;
    AcceleratorEventDispatcher::_channelY = nullptr;
    AcceleratorEventDispatcher::_channelZ = nullptr;
}

} // namespace
