/*
 * Runs two repeating tasks on a virtual clock, then releases their timer and checks that neither
 * runs again.
 */
#include "com/tallowmere/util/TlwTimer.h"

#include "midp/VirtualMainRunLoop.h"

namespace {

using com::tallowmere::memory::Reference;
using com::tallowmere::util::TlwTimer;

using TlwTimerTest = VirtualMainRunLoop;

TEST_F(TlwTimerTest, ReleasingItStopsEveryTask) {
    Reference<RecordingTask> tick = new RecordingTask(clock);
    Reference<RecordingTask> other = new RecordingTask(clock);
    Reference<TlwTimer> timer = new TlwTimer();
    timer->schedule(tick, 33, 33);
    timer->schedule(other, 0, 10);
    runFor(70);
    // Times are recorded in thousandths of the scheduling unit. The third run would fall at 99,
    // past the 70 that have elapsed.
    EXPECT_EQ(tick->runs, (std::vector<int64_t>{33000, 66000}));

    timer = nullptr;
    EXPECT_EQ(tick->timer, nullptr);
    EXPECT_EQ(other->timer, nullptr);
    size_t otherRuns = other->runs.size();
    runFor(200);
    EXPECT_EQ(tick->runs.size(), 2u);
    EXPECT_EQ(other->runs.size(), otherRuns);
}

} // namespace
