#pragma once

#include "java/io/ByteArrayInputStream.h"
#include "java/io/OutputStream.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace glorp_test {

inline java::io::ByteArray byteArray(const std::vector<unsigned char>& bytes) {
    java::io::ByteArray array = new com::tallowmere::memory::Array<char>(static_cast<int>(bytes.size()));
    for (size_t index = 0; index < bytes.size(); ++index)
        array[static_cast<int>(index)] = static_cast<char>(bytes[index]);
    return array;
}

inline std::vector<unsigned char> bytesOf(java::io::ByteArray array, int count) {
    std::vector<unsigned char> bytes;
    for (int index = 0; index < count; ++index) bytes.push_back(static_cast<unsigned char>(array[index]));
    return bytes;
}

// An array source that notes when it is closed.
class ClosingProbe : public java::io::ByteArrayInputStream {
public:
    ClosingProbe(java::io::ByteArray buf, bool& closed) : ByteArrayInputStream(buf), closed(closed) {}
    void close() override {
        closed = true;
        ByteArrayInputStream::close();
    }
    bool& closed;
};

// A source that hands out its bytes one at a time through the base class's
// range read, which is what a source without a range read of its own gets.
class ByteSource : public java::io::InputStream {
public:
    explicit ByteSource(std::vector<unsigned char> bytes) : bytes(std::move(bytes)) {}
    using InputStream::read;
    int read() override { return position < bytes.size() ? bytes[position++] : -1; }
    long long skip(long long) override { return 0; }
    std::vector<unsigned char> bytes;
    size_t position = 0;
};

// What a RecordingSink was given, kept apart so that it outlives the sink.
struct SinkLog {
    std::vector<unsigned char> bytes;
    std::string events;
};

class RecordingSink : public java::io::OutputStream {
public:
    explicit RecordingSink(SinkLog& log) : log(log) {}
    using OutputStream::write;
    void write(int b) override { log.bytes.push_back(static_cast<unsigned char>(b)); }
    void flush() override { log.events += "flush;"; }
    void close() override { log.events += "close;"; }
    SinkLog& log;
};

} // namespace glorp_test
