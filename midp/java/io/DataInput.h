#pragma once

#include "java/io/InputStream.h"

namespace java::io {

// Typed reads, big-endian. A plain interface beside the stream classes,
// never held or destroyed through itself.
class DataInput {
public:
    virtual bool readBoolean() = 0;
    virtual char readByte() = 0;
    virtual char16_t readChar() = 0;
    virtual void readFully(ByteArray b) = 0;
    virtual void readFully(ByteArray b, int off, int len) = 0;
    virtual int readInt() = 0;
    virtual long long readLong() = 0;
    virtual short readShort() = 0;
    virtual int readUnsignedByte() = 0;
    virtual int readUnsignedShort() = 0;
    virtual com::tallowmere::memory::Reference<java::lang::String> readUTF() = 0;
    virtual int skipBytes(int n) = 0;

protected:
    ~DataInput() = default;
};

} // namespace java::io
