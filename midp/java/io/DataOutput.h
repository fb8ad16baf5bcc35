#pragma once

#include "java/io/InputStream.h"

namespace java::io {

// Typed writes, big-endian. A plain interface beside the stream classes,
// never held or destroyed through itself.
class DataOutput {
public:
    virtual void write(ByteArray b) = 0;
    virtual void write(ByteArray b, int off, int len) = 0;
    virtual void write(int b) = 0;
    virtual void writeBoolean(bool v) = 0;
    virtual void writeByte(int v) = 0;
    virtual void writeChar(int v) = 0;
    virtual void writeChars(com::tallowmere::memory::Reference<java::lang::String> s) = 0;
    virtual void writeInt(int v) = 0;
    virtual void writeLong(long long v) = 0;
    virtual void writeShort(int v) = 0;
    virtual void writeUTF(com::tallowmere::memory::Reference<java::lang::String> s) = 0;

protected:
    ~DataOutput() = default;
};

} // namespace java::io
