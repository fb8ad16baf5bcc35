/*
 * Reduces array writes to the single-byte write that a sink must supply; close and flush do
 * nothing here.
 */
#include "java/io/OutputStream.h"

namespace java::io {

void OutputStream::close() {}

void OutputStream::flush() {}

void OutputStream::write(ByteArray b) {
    write(b, 0, b.length());
}

void OutputStream::write(ByteArray b, int off, int len) {
    for (int index = 0; index < len; ++index) write(static_cast<int>(b[off + index]));
}

} // namespace java::io
