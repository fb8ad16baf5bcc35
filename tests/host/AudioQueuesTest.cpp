#include "AudioQueues.h"
#include "RunLoop.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

constexpr int64_t MS = 1'000'000;
constexpr int RATE = 22050;

// Outlives every test: the main run loop keeps the last clock it was given.
host::VirtualRunLoopClock& virtualClock() {
    static host::VirtualRunLoopClock& clock = *new host::VirtualRunLoopClock;
    return clock;
}

// Without a device the queue drains by the run loop's clock: what it was given
// comes back in order, round after round on the same buffers, and once
// stopped it leaves the loop with no timer, so a silent game sleeps.
TEST(AudioQueue, PlayedBuffersComeBackInOrderAndAStoppedQueueLeavesTheLoopIdle) {
    host::useSilentAudio();
    host::mainRunLoop().setClock(virtualClock());
    std::vector<int> played;
    std::vector<bool> running;
    host::AudioQueue queue(
        RATE, 1, [&](int tag) { played.push_back(tag); }, [&](bool on) { running.push_back(on); });
    std::vector<int16_t> tenMilliseconds(RATE / 100, 1000);
    for (int round = 0; round < 2; ++round) {
        for (int buffer = 0; buffer < 3; ++buffer)
            queue.enqueue(3 * round + buffer, tenMilliseconds.data(), int(tenMilliseconds.size()));
        queue.start();
        host::mainRunLoop().runFor(100 * MS);
    }
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2, 3, 4, 5}));

    EXPECT_EQ(host::mainRunLoop().timerCount(), 1u);

    queue.stop(true);
    host::mainRunLoop().runFor(100 * MS);
    EXPECT_EQ(running, (std::vector<bool>{true, false}));
    EXPECT_EQ(host::mainRunLoop().timerCount(), 0u);
    queue.start();
    EXPECT_EQ(host::mainRunLoop().timerCount(), 1u);
}

// An owner keeps a fixed set of buffers, so a stop at once hands back those
// it drops: a start of the same queue then has them all to fill again.
TEST(AudioQueue, AStopAtOnceHandsBackTheBuffersItDrops) {
    host::useSilentAudio();
    host::mainRunLoop().setClock(virtualClock());
    std::vector<int> played;
    host::AudioQueue queue(
        RATE, 1, [&](int tag) { played.push_back(tag); }, [](bool) {});
    std::vector<int16_t> tenMilliseconds(RATE / 100, 1000);
    for (int tag = 0; tag < 3; ++tag) queue.enqueue(tag, tenMilliseconds.data(), int(tenMilliseconds.size()));
    queue.start();
    host::mainRunLoop().runFor(15 * MS);
    EXPECT_EQ(played, (std::vector<int>{0}));
    queue.stop(true);
    host::mainRunLoop().runFor(10 * MS);
    EXPECT_EQ(played, (std::vector<int>{0, 1, 2}));
}

} // namespace
