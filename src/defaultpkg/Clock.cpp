/*
 * Measures elapsed milliseconds as a stored value: `_time` changes only when start, pause or
 * update recomputes it, or stop clears it. A child clock reads its parent's stored time, so the
 * parent has to be updated first. __clinit must run before nextRandomInt, which uses `_Random`
 * directly.
 */
#include "defaultpkg/Clock.h"

#include "java/lang/System.h"
#include "java/util/Random.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;

Reference<java::util::Random> Clock::_Random;
Reference<ClockExtension> Clock::_clockExtension;

Clock::Clock(Reference<Clock> parent) : _parent(parent) {}

int64_t Clock::now() const {
    return _parent ? int64_t{_parent->_time} : java::lang::System::currentTimeMillis();
}

void Clock::computeTime(int64_t now) {
    // Started at 1000 with 300 spent paused, a `now` of 2500 gives 1200.
    _time = static_cast<int>(now - _startTime - _pausedTime);
}

void Clock::start() {
    int64_t startedAt = now();
    if (_state == _STATE_STOPPED) _startTime = startedAt;
    // Adds the length of the finished pause, so time resumes where it stood: paused at 1500 and
    // started at 1800 adds 300.
    if (_state == _STATE_PAUSED) _pausedTime += startedAt - _pauseStartTime;
    _state = _STATE_RUNNING;
    computeTime(now());
}

// Only a running clock pauses: a new pause start on a stopped or paused
// clock would make its time jump when it starts again.
void Clock::pause() {
    if (_state != _STATE_RUNNING) return;
    computeTime(now());
    _pauseStartTime = now();
    _state = _STATE_PAUSED;
}

void Clock::update() {
    if (_state == _STATE_RUNNING) computeTime(now());
}

void Clock::stop() {
    _time = 0;
    _pausedTime = 0;
    _pauseStartTime = 0;
    _startTime = 0;
    _state = _STATE_STOPPED;
}

int64_t Clock::getCurrentTime() {
    return java::lang::System::currentTimeMillis();
}

int Clock::nextRandomInt() {
    return _Random->nextInt();
}

void Clock::__clinit() {
    if (__initialized) return;
    __initialized = true;
    _Random = new java::util::Random();
    _clockExtension = nullptr;
}

void Clock::__clfinalize() {
    _Random = nullptr;
    _clockExtension = nullptr;
    __initialized = false;
}

} // namespace defaultpkg
