#include "java/util/Timer.h"

#include "com/tallowmere/platform/TimerSuspension.h"

#include "RunLoop.h"

namespace java::util {

using com::tallowmere::memory::Reference;

namespace {

// Periods in milliseconds are divided by these to give seconds: a poll every
// fifth of a period, and a task due again nine tenths of a period after it
// ran, so that a poll a little early still runs it.
constexpr int64_t POLL_DIVISOR = 5000;
constexpr int64_t DUE_DIVISOR = 1111;
// A task run once without a delay would poll only once, at once, and that
// poll may fall while timers are ignored; it polls on until it has run.
constexpr int64_t UNDELAYED_ONCE_POLL_NANOSECONDS = 1'000'000;

int64_t dividedNanoseconds(long long milliseconds, int64_t divisor) {
    __int128 nanoseconds = static_cast<__int128>(milliseconds) * host::NANOSECONDS_PER_SECOND / divisor;
    if (nanoseconds > INT64_MAX) return INT64_MAX;
    if (nanoseconds < INT64_MIN) return INT64_MIN;
    return static_cast<int64_t>(nanoseconds);
}

int64_t pollInterval(long long milliseconds) {
    return dividedNanoseconds(milliseconds, POLL_DIVISOR);
}

int64_t dueAfter(int64_t time, long long milliseconds) {
    return host::timeAfter(time, dividedNanoseconds(milliseconds, DUE_DIVISOR));
}

void stopPolling(Timer::TimerNode* node) {
    host::mainRunLoop().cancelTimer(node->platformTimer);
    node->platformTimer = 0;
}

} // namespace

Timer::~Timer() {
    cancel();
}

void Timer::schedule(Reference<TimerTask> task, long long delay, long long period) {
    append(task, delay, period, true);
}

void Timer::schedule(Reference<TimerTask> task, long long delay) {
    append(task, delay, delay, false);
}

Timer::TimerNode* Timer::append(Reference<TimerTask> task, long long delay, long long pollPeriod,
                                bool repeats) {
    auto* node = new TimerNode();
    node->task = task;
    node->owner = this;
    node->period = repeats ? static_cast<int>(pollPeriod) : 0;
    node->repeats = repeats;
    TimerNode** tail = &head;
    while (*tail) tail = &(*tail)->next;
    *tail = node;

    host::RunLoop& loop = host::mainRunLoop();
    node->nextDue = dueAfter(loop.now(), delay);
    int64_t interval = pollInterval(pollPeriod);
    if (!repeats && interval <= 0) interval = UNDELAYED_ONCE_POLL_NANOSECONDS;
    node->platformTimer = loop.addTimer(pollInterval(delay), interval, [node] { timerExecuted(node); });
    task->setTimer(this);
    return node;
}

bool Timer::cancelTask(Reference<TimerTask> task) {
    TimerNode* node = head;
    while (node && !(node->task == task)) node = node->next;
    if (!node) return false;
    stopPolling(node);
    removeTask(node);
    return true;
}

void Timer::removeTask(TimerNode* node) {
    TimerNode** link = &head;
    while (*link && *link != node) link = &(*link)->next;
    if (!*link) return;
    *link = node->next;
    if (node->task) node->task->setTimer(nullptr);
    node->task = nullptr;
    delete node;
}

void Timer::cancel() {
    while (head) {
        // The task outlives its node, so that whatever its release sets off
        // finds the list consistent.
        Reference<TimerTask> task = head->task;
        stopPolling(head);
        removeTask(head);
    }
}

void timerExecuted(Timer::TimerNode* node) {
    if (!node->task) return;
    if (com::tallowmere::platform::isIgnoringTimer()) return;
    int64_t now = host::mainRunLoop().now();
    // Due means reached: a task due at once runs at its first poll even on a
    // clock that has not moved since it was scheduled.
    if (now < node->nextDue) return;
    if (node->repeats) {
        node->nextDue = dueAfter(now, node->period);
    } else {
        stopPolling(node);
    }
    // The task may cancel itself, other tasks or the whole Timer, which
    // destroys this node; this handle keeps the task alive until run returns.
    Reference<TimerTask> running = node->task;
    running->run();
}

} // namespace java::util
