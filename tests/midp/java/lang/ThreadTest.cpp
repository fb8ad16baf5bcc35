/*
 * Pins that a started Thread neither calls run on its target nor raises that target's reference
 * count, which stays at the 1 held by the test, and that currentThread answers null.
 */
#include "java/lang/Thread.h"

#include <gtest/gtest.h>

using com::tallowmere::memory::Reference;
using java::lang::Runnable;
using java::lang::Thread;

namespace {

class CountingRunnable : public Runnable {
public:
    void run() override { ++runs; }
    int runs = 0;
};

} // namespace

TEST(ThreadTest, NeverRunsNorKeepsItsTarget) {
    Reference<CountingRunnable> target = new CountingRunnable();
    Reference<Thread> thread = new Thread(target);
    thread->setPriority(10);
    thread->start();
    Thread::sleep(1000);
    EXPECT_EQ(target->runs, 0);
    EXPECT_EQ(target->referenceCount, 1);
    EXPECT_EQ(Thread::currentThread(), nullptr);
}
