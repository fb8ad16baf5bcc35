/*
 * Sends bytes one at a time to stdout or stderr, as chosen at construction.
 */
#include "com/tallowmere/platform/io/SystemOutStream.h"

#include <cstdio>

namespace com::tallowmere::platform::io {

SystemOutStream::SystemOutStream(bool useStderr) : useStderr(useStderr) {}

// Leaves the process's stream open, so writes after close still go out.
void SystemOutStream::close() {
    flush();
}

// The standard library buffers as it sees fit.
void SystemOutStream::flush() {}

void SystemOutStream::write(java::io::ByteArray b) {
    write(b, 0, b.length());
}

void SystemOutStream::write(java::io::ByteArray b, int off, int len) {
    // A zero or negative len writes nothing.
    for (int index = 0; index < len; ++index) write(static_cast<int>(b[off + index]));
}

void SystemOutStream::write(int b) {
    std::fputc(b & 0xFF, useStderr ? stderr : stdout);
}

} // namespace com::tallowmere::platform::io
