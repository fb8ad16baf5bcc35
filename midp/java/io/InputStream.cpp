#include "java/io/InputStream.h"

namespace java::io {

int InputStream::available() {
    return 0;
}

void InputStream::close() {}

void InputStream::mark(int) {}

bool InputStream::markSupported() {
    return false;
}

int InputStream::read(ByteArray b) {
    return read(b, 0, b.length());
}

// Stops at the end of data, so no place of b gets a byte that was never
// read; -1 when the data had already ended.
int InputStream::read(ByteArray b, int off, int len) {
    if (len <= 0) return 0;
    int count = 0;
    while (count < len) {
        int value = read();
        if (value < 0) break;
        b[off + count] = static_cast<char>(value);
        ++count;
    }
    return count > 0 ? count : -1;
}

void InputStream::reset() {}

int InputStream::readFastInt() {
    int r0 = read();
    int r1 = read();
    int r2 = read();
    int r3 = read();
    return (r0 << 24) | (r1 << 16) | (r2 << 8) | r3;
}

} // namespace java::io
