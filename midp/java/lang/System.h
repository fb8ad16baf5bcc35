#pragma once

#include "com/tallowmere/memory/Array.h"

namespace java::io {
class PrintStream;
} // namespace java::io

namespace java::lang {

class System {
public:
    // Milliseconds of the wall clock since 2001-01-01 00:00 UTC.
    static long long currentTimeMillis();

    // Copies length elements; within one array the ranges may overlap.
    static void arraycopy(com::tallowmere::memory::ArrayReference<short> src, int srcPos,
                          com::tallowmere::memory::ArrayReference<short> dst, int dstPos, int length);
    static void arraycopy(com::tallowmere::memory::ArrayReference<long long> src, int srcPos,
                          com::tallowmere::memory::ArrayReference<long long> dst, int dstPos, int length);
    static void arraycopy(com::tallowmere::memory::ArrayReference<char> src, int srcPos,
                          com::tallowmere::memory::ArrayReference<char> dst, int dstPos, int length);
    static void arraycopy(com::tallowmere::memory::ArrayReference<int> src, int srcPos,
                          com::tallowmere::memory::ArrayReference<int> dst, int dstPos, int length);

    // Counting reclaims everything as it goes; there is nothing to collect.
    static void gc() {}

    // The console, standard output and standard error; made before the
    // application starts and closed at exit, error first.
    static com::tallowmere::memory::Reference<java::io::PrintStream> out;
    static com::tallowmere::memory::Reference<java::io::PrintStream> err;
};

namespace detail {
// Whole milliseconds of a time in seconds, truncated toward zero.
long long millisecondsOf(double seconds);
} // namespace detail

} // namespace java::lang
