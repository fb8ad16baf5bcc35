#pragma once

#include "java/io/InputStream.h"

namespace java::io {

// The base of every byte sink.
class OutputStream : public java::lang::Object {
public:
    virtual void close();
    virtual void flush();
    virtual void write(ByteArray b);
    virtual void write(ByteArray b, int off, int len);
    // Only the low 8 bits of b are written.
    virtual void write(int b) = 0;
};

} // namespace java::io
