/*
 * Serves bytes from an array through one cursor, position, which read and skip advance and which
 * stays between 0 and count. available is the distance left, and the other methods limit
 * themselves by it.
 */
#include "java/io/ByteArrayInputStream.h"

#include <algorithm>
#include <cstring>

namespace java::io {

ByteArrayInputStream::ByteArrayInputStream(ByteArray buf)
    : array(buf), bytes(buf.data()), count(buf.length()), position(0) {}

int ByteArrayInputStream::available() {
    return count - position;
}

void ByteArrayInputStream::close() {
    array = nullptr;
    bytes = nullptr;
}

int ByteArrayInputStream::read() {
    if (available() == 0) return -1;
    // The cast keeps a stored 0xFF as 255; a signed char would turn it into -1, the end mark.
    return static_cast<unsigned char>(bytes[position++]);
}

int ByteArrayInputStream::read(ByteArray b) {
    return read(b, 0, b.length());
}

// Unlike the other sources, the array answers -1 at its end even when
// nothing was asked for.
int ByteArrayInputStream::read(ByteArray b, int off, int len) {
    if (available() == 0) return -1;
    int k = std::min(available(), len);
    if (k <= 0) return 0;
    std::memcpy(b.data() + off, bytes + position, static_cast<size_t>(k));
    position += k;
    return k;
}

long long ByteArrayInputStream::skip(long long n) {
    // A negative n moves nothing, and with 10 bytes left skip(25) returns 10.
    int k = static_cast<int>(std::clamp<long long>(n, 0, available()));
    position += k;
    return k;
}

} // namespace java::io
