#pragma once

// The clocks and the memory figure that the floor and the game's runs read
// alike, so that their figures compare.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

namespace glorp_bench {

inline double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline double wallMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Time since the process started, as the system counts it.
inline double sinceLaunchMs() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The process's start time, in clock ticks since boot, is field 22 of its stat line.
    FILE* stat = std::fopen("/proc/self/stat", "r");
    unsigned long long startTicks = 0;
    if (stat) {
        char buffer[1024];
        size_t n = std::fread(buffer, 1, sizeof buffer - 1, stat);
        buffer[n] = 0;
        std::fclose(stat);
        char* p = std::strrchr(buffer, ')');
        for (int field = 2; p && field < 22; ++field) p = std::strchr(p + 1, ' ');
        if (p) startTicks = std::strtoull(p + 1, nullptr, 10);
    }
    double startMs = startTicks * 1e3 / sysconf(_SC_CLK_TCK);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6 - startMs;
}

inline double peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

} // namespace glorp_bench
