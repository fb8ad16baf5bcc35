#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/InputStream.h"

#include <memory>

namespace host {
class FileReader;
}

namespace com::tallowmere::platform::io {

// Reads a file, single bytes from a buffer filled ahead, ranges straight
// from the file. Every count says what was really read.
class FileInputStream : public java::io::InputStream {
public:
    explicit FileInputStream(memory::Reference<java::lang::String> path);
    ~FileInputStream() override;

    bool isOpen() const;

    using InputStream::read;
    int available() override;
    void close() override;
    int read() override;
    int read(java::io::ByteArray b) override;
    int read(java::io::ByteArray b, int off, int len) override;
    long long skip(long long n) override;

    static constexpr int BUFFER_SIZE = 1024;

    // Null after close.
    std::unique_ptr<host::FileReader> stream;
    // Bytes of the file not yet delivered.
    int remaining = 0;
    // Unread bytes in the buffer, from bufferPosition on.
    int buffered = 0;
    int bufferPosition = 0;
    char buffer[BUFFER_SIZE] = {};

private:
    int takeBuffered(char* into, int count);
    void fileEnded();
    int delivered(int total, int wanted);
};

} // namespace com::tallowmere::platform::io
