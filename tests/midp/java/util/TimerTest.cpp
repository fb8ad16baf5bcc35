/*
 * Runs tasks on a Timer under a virtual clock and compares the microsecond stamps they record with
 * exact expected times. A test schedules tasks, lets runFor move the clock and fire the polls,
 * then reads runs, the task's timer link or the Timer's node list. The times follow from two
 * rules: a poll falls every fifth of the period, and a repeat runs at the first poll at least nine
 * tenths of a period after the last run.
 */
#include "java/util/Timer.h"

#include "midp/VirtualMainRunLoop.h"

namespace {

using com::tallowmere::memory::Reference;
using java::util::Timer;
using java::util::TimerTask;
using Runs = std::vector<int64_t>;

// Used by the tables here to pick the schedule overload without a period; it is never passed to
// the Timer.
constexpr long long ONCE = -1;

class TimerTest : public VirtualMainRunLoop {
protected:
    // The task keeps the flag's address and sets it on destruction, so the flag must outlive the
    // task.
    Reference<RecordingTask> newTask(bool* destroyed = nullptr) {
        return new RecordingTask(clock, destroyed);
    }

    Reference<Timer> timer = new Timer();
};

// With a period of 33 ms, polls come every 6.6 ms and a repeat is due after 29.7 ms. The poll at
// 26.4 ms is too early, so the run falls on the one at 33 ms.
TEST_F(TimerTest, TasksRunAtTheFirstPollOnceNineTenthsOfAPeriodHavePassed) {
    struct Case {
        long long delay, period;
        Runs runs; // microseconds after scheduling, over 140 ms
    };
    // All on one Timer, each polled on its own beat of a fifth of its period.
    const Case cases[] = {
        {33, 33, {33000, 66000, 99000, 132000}},
        {0, 50, {0, 50000, 100000}},
        {100, 100, {100000}},
        {25, ONCE, {25000}},
    };
    std::vector<Reference<RecordingTask>> tasks;
    for (const Case& c : cases) {
        tasks.push_back(newTask());
        if (c.period == ONCE) {
            timer->schedule(tasks.back(), c.delay);
        } else {
            timer->schedule(tasks.back(), c.delay, c.period);
        }
    }
    runFor(140);
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "delay " << cases[i].delay << " period " << cases[i].period);
        EXPECT_EQ(tasks[i]->runs, cases[i].runs);
        EXPECT_EQ(tasks[i]->timer, timer.get()) << "a task that ran once stays scheduled until cancelled";
    }
}

// The second run stalls the clock from 66 to 1066 ms. The next is then due from 1095.7 ms; the
// poll at 1095.6 ms just misses it, so it runs at 1102.2 ms. About thirty missed periods yield a
// single run.
TEST_F(TimerTest, ALateRunIsNotMadeUpAndTheNextCountsFromIt) {
    auto task = newTask();
    task->onRun = [this](RecordingTask& self) {
        // A run is recorded before onRun is called, so a size of 2 means the second run, at 66 ms.
        if (self.runs.size() == 2) clock.advance(1000 * MS);
    };
    timer->schedule(task, 33, 33);
    runFor(1140);
    // After the stall: one run at once, then 29.7 ms later on the polls' beat.
    EXPECT_EQ(task->runs, (Runs{33000, 66000, 1066000, 1102200, 1135200}));
}

TEST_F(TimerTest, IgnoredPollsRunNothingAndTheFirstPollAfterRunsTheTask) {
    auto task = newTask();
    timer->schedule(task, 33, 33);
    runFor(50);
    com::tallowmere::platform::beginIgnoringTimer();
    runFor(950);
    com::tallowmere::platform::endIgnoringTimer();
    runFor(40);
    // Polls fall every 6.6 ms; the first after 1000 ms is at 1003.2 ms.
    EXPECT_EQ(task->runs, (Runs{33000, 1003200, 1036200}));
}

// The poll at 100 ms is still ignored, as runFor includes its last instant. The next polls are at
// 101 ms on the 1 ms beat and at 105 ms on the 5 ms beat.
TEST_F(TimerTest, ATaskRunOnceThatFallsDueWhileTimersAreIgnoredRunsOnceAfter) {
    struct Case {
        long long delay;
        Runs runs;
    };
    // Polls fall every fifth of the delay, and every millisecond for none.
    const Case cases[] = {{0, {101000}}, {25, {105000}}};
    com::tallowmere::platform::beginIgnoringTimer();
    std::vector<Reference<RecordingTask>> tasks;
    for (const Case& c : cases) {
        tasks.push_back(newTask());
        timer->schedule(tasks.back(), c.delay);
    }
    runFor(100);
    com::tallowmere::platform::endIgnoringTimer();
    runFor(100);
    for (size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "delay " << cases[i].delay);
        EXPECT_EQ(tasks[i]->runs, cases[i].runs);
    }
}

TEST_F(TimerTest, RunMayCancelItsTaskOtherTasksOrTheTimer) {
    enum Cancels { OWN_TASK, OTHER_TASK, WHOLE_TIMER };
    for (Cancels what : {OWN_TASK, OTHER_TASK, WHOLE_TIMER}) {
        SCOPED_TRACE(what);
        auto canceller = newTask();
        auto other = newTask();
        bool cancelled = false;
        canceller->onRun = [&](RecordingTask& self) {
            if (self.runs.size() != 2) return;
            if (what == OWN_TASK) cancelled = self.cancel();
            if (what == OTHER_TASK) cancelled = other->cancel();
            if (what == WHOLE_TIMER) {
                timer->cancel();
                cancelled = true;
            }
        };
        // The other task polls first, so both have run twice when the cancel comes.
        timer->schedule(other, 10, 10);
        timer->schedule(canceller, 10, 10);
        runFor(100);

        EXPECT_TRUE(cancelled);
        // Uncancelled, a task runs at 10, 20 and so on up to 100 ms, ten times; the cancel comes
        // during the second round.
        EXPECT_EQ(canceller->runs.size(), what == OTHER_TASK ? 10u : 2u);
        EXPECT_EQ(other->runs.size(), what == OWN_TASK ? 10u : 2u);
        EXPECT_EQ(canceller->timer, what == OTHER_TASK ? timer.get() : nullptr);
        EXPECT_EQ(other->timer, what == OWN_TASK ? timer.get() : nullptr);
        // The three rounds share one Timer, so the surviving task must be taken off before the
        // next round.
        timer->cancel();
    }
}

TEST_F(TimerTest, ATaskHeldOnlyByItsTimerOutlivesItsOwnCancel) {
    bool destroyed = false;
    bool aliveAfterCancel = false;
    {
        // The inner scope drops the test's own reference, which leaves the Timer as the only
        // holder when the task cancels itself.
        auto task = newTask(&destroyed);
        task->onRun = [&](RecordingTask& self) {
            self.cancel();
            aliveAfterCancel = !destroyed;
            self.runs.push_back(-1); // touches the task after its cancel
        };
        timer->schedule(task, 0, 10);
    }
    runFor(50);
    EXPECT_TRUE(aliveAfterCancel);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(timer->head, nullptr);
}

TEST_F(TimerTest, ATaskScheduledTwiceHasTwoNodes) {
    auto task = newTask();
    timer->schedule(task, 0, 10);
    timer->schedule(task, 5, 10);
    runFor(1);
    // Cancelling at 1 ms removes the node with delay 0 and clears the task's link to the Timer.
    // The node with delay 5 goes on at 5 and 15 ms, and only cancelTask on the Timer can still
    // remove it.
    EXPECT_TRUE(task->cancel());
    EXPECT_EQ(task->timer, nullptr);
    EXPECT_FALSE(task->cancel()) << "the task no longer knows its Timer";
    runFor(20);
    EXPECT_EQ(task->runs, (Runs{0, 5000, 15000})) << "the second node still runs it";

    EXPECT_TRUE(timer->cancelTask(task));
    EXPECT_FALSE(timer->cancelTask(task));
    EXPECT_EQ(timer->head, nullptr);
    runFor(50);
    EXPECT_EQ(task->runs.size(), 3u);
}

TEST_F(TimerTest, CancelRemovesEveryNodeAndDestroysTasksHeldByNothingElse) {
    bool destroyed[3] = {};
    // Passing the new task straight in leaves no reference in the test, so cancelling the Timer
    // must destroy it at once.
    for (bool& flag : destroyed) timer->schedule(newTask(&flag), 10, 10);
    auto kept = newTask();
    timer->schedule(kept, 10, 10);
    timer->cancel();
    EXPECT_EQ(timer->head, nullptr);
    for (bool flag : destroyed) EXPECT_TRUE(flag);
    EXPECT_EQ(kept->timer, nullptr);
    runFor(50);
    EXPECT_TRUE(kept->runs.empty());
}

} // namespace
