#pragma once

#include "java/io/DataOutput.h"
#include "java/io/OutputStream.h"

namespace java::io {

// Typed values onto another stream, which it owns: closing or destroying
// this stream flushes and closes the sink, even while other handles to it
// remain.
class DataOutputStream : public OutputStream, public DataOutput {
public:
    explicit DataOutputStream(com::tallowmere::memory::Reference<OutputStream> sink);
    ~DataOutputStream() override;

    void close() override;
    void flush() override;
    void write(ByteArray b) override;
    void write(ByteArray b, int off, int len) override;
    void write(int b) override;

    void writeBoolean(bool v) override;
    void writeByte(int v) override;
    void writeChar(int v) override;
    void writeChars(com::tallowmere::memory::Reference<java::lang::String> s) override;
    void writeInt(int v) override;
    void writeLong(long long v) override;
    void writeShort(int v) override;
    // A text whose form would pass the 65,535 bytes that its length can
    // count is cut after the last unit that fits, so the stream stays
    // readable.
    void writeUTF(com::tallowmere::memory::Reference<java::lang::String> s) override;

    com::tallowmere::memory::Reference<OutputStream> out;
};

} // namespace java::io
