#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using com::tallowmere::memory::Reference;
using defaultpkg::CThreads;
using defaultpkg::quarn::StateMachine;
using java::lang::Thread;

// A stop empties only its own slot, and the slot's hold on the thread goes
// with it.
TEST(WorkerThreadSlots, AStopEmptiesItsSlotAndLetsTheThreadGo) {
    auto slots = defaultpkg::quarn::newArray<Reference<Thread>>(CThreads::COUNT);
    std::swap(StateMachine::_threads, slots);
    StateMachine::startThread(1, 1);
    StateMachine::startThread(3, 1);
    Reference<Thread> stopped = StateMachine::_threads[3];
    ASSERT_NE(stopped, nullptr);
    EXPECT_EQ(stopped->referenceCount, 2);

    StateMachine::requestStopThread(3);
    EXPECT_EQ(StateMachine::_threads[3], nullptr);
    EXPECT_EQ(stopped->referenceCount, 1);
    EXPECT_NE(StateMachine::_threads[1], nullptr);

    std::swap(StateMachine::_threads, slots);
}

} // namespace
