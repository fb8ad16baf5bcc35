#pragma once

#include "java/io/DataInput.h"
#include "java/io/InputStream.h"

namespace java::io {

// Typed values over another stream, which it owns: closing or destroying
// this stream closes the source, even while other handles to it remain.
// No read tests for the end of data; each combines what the source's
// single-byte reads returned.
class DataInputStream : public InputStream, public DataInput {
public:
    explicit DataInputStream(com::tallowmere::memory::Reference<InputStream> source);
    ~DataInputStream() override;

    using InputStream::read;
    int available() override;
    void close() override;
    int read() override;
    int read(ByteArray b) override;
    int read(ByteArray b, int off, int len) override;
    long long skip(long long n) override;

    bool readBoolean() override;
    char readByte() override;
    char16_t readChar() override;
    // Reads on until len bytes have come or the source ends; places of b that
    // got no byte keep what they held.
    void readFully(ByteArray b) override;
    void readFully(ByteArray b, int off, int len) override;
    int readInt() override;
    long long readLong() override;
    short readShort() override;
    int readUnsignedByte() override;
    int readUnsignedShort() override;
    com::tallowmere::memory::Reference<java::lang::String> readUTF() override;
    int skipBytes(int n) override;

    com::tallowmere::memory::Reference<InputStream> in;

private:
    // The count of bytes that came, len unless the source ended first.
    int readWhole(ByteArray b, int off, int len);
};

} // namespace java::io
