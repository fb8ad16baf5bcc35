/*
 * Supplies the clock, the array copying and the console streams of java::lang::System. The four
 * arraycopy overloads, one for each element type, all forward to one template, so a change there
 * reaches them all. The clock takes the host's time in seconds and leaves the conversion to a
 * separate function, which depends on nothing but its argument.
 */
#include "java/lang/System.h"

#include "SystemClock.h"
#include "com/tallowmere/platform/io/SystemOutStream.h"
#include "java/io/PrintStream.h"

#include <cstring>

namespace java::lang {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using com::tallowmere::platform::io::SystemOutStream;
using java::io::PrintStream;

// Statics of one file are released in the reverse order of their making.
Reference<PrintStream> System::out = new PrintStream(new SystemOutStream(false));
Reference<PrintStream> System::err = new PrintStream(new SystemOutStream(true));

namespace {

constexpr double MILLISECONDS_PER_SECOND = 1000.0;

// memmove serves both cases: plain between two arrays, overlap-safe within one.
template <class T>
void copyElements(const ArrayReference<T>& src, int srcPos, const ArrayReference<T>& dst, int dstPos,
                  int length) {
    // Positions and length count elements while memmove counts bytes, so 3 ints move 12 bytes. A
    // zero or negative length copies nothing. The caller must keep both ranges inside their
    // arrays.
    if (length > 0) std::memmove(dst.data() + dstPos, src.data() + srcPos, sizeof(T) * length);
}

} // namespace

long long detail::millisecondsOf(double seconds) {
    // Scaling comes before the cast, which would otherwise lose the part below a second: 1.2345
    // becomes 1234.5, then 1234.
    return static_cast<long long>(seconds * MILLISECONDS_PER_SECOND);
}

long long System::currentTimeMillis() {
    return detail::millisecondsOf(host::absoluteTime());
}

void System::arraycopy(ArrayReference<short> src, int srcPos, ArrayReference<short> dst, int dstPos,
                       int length) {
    copyElements(src, srcPos, dst, dstPos, length);
}

void System::arraycopy(ArrayReference<long long> src, int srcPos, ArrayReference<long long> dst, int dstPos,
                       int length) {
    copyElements(src, srcPos, dst, dstPos, length);
}

void System::arraycopy(ArrayReference<char> src, int srcPos, ArrayReference<char> dst, int dstPos,
                       int length) {
    copyElements(src, srcPos, dst, dstPos, length);
}

void System::arraycopy(ArrayReference<int> src, int srcPos, ArrayReference<int> dst, int dstPos, int length) {
    copyElements(src, srcPos, dst, dstPos, length);
}

} // namespace java::lang
