#pragma once

#include "com/tallowmere/memory/Array.h"
#include "java/lang/Object.h"

namespace java::io {

// Bytes travel as the runtime's signed 8-bit char.
using ByteArray = com::tallowmere::memory::ArrayReference<char>;

// The base of every byte source. The end of data is never an error: a
// single-byte read answers -1 and range reads say how much they delivered.
class InputStream : public java::lang::Object {
public:
    virtual int available();
    virtual void close();
    virtual void mark(int readLimit);
    virtual bool markSupported();
    virtual int read() = 0;
    virtual int read(ByteArray b);
    virtual int read(ByteArray b, int off, int len);
    virtual void reset();
    virtual long long skip(long long n) = 0;
    // A big-endian int from the next four bytes; a source may supply a
    // faster form.
    virtual int readFastInt();
};

} // namespace java::io
