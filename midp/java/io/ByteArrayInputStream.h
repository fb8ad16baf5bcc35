#pragma once

#include "java/io/InputStream.h"

namespace java::io {

// Reads an array in memory. Several streams may share one array.
class ByteArrayInputStream : public InputStream {
public:
    explicit ByteArrayInputStream(ByteArray buf);

    using InputStream::read;
    int available() override;
    void close() override;
    int read() override;
    int read(ByteArray b) override;
    int read(ByteArray b, int off, int len) override;
    long long skip(long long n) override;

    ByteArray array;
    char* bytes = nullptr;
    int count = 0;
    int position = 0;
};

} // namespace java::io
