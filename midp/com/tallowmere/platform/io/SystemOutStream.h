#pragma once

#include "java/io/OutputStream.h"

namespace com::tallowmere::platform::io {

// The process's standard output or standard error as a byte sink.
class SystemOutStream : public java::io::OutputStream {
public:
    explicit SystemOutStream(bool useStderr);

    void close() override;
    void flush() override;
    void write(java::io::ByteArray b) override;
    void write(java::io::ByteArray b, int off, int len) override;
    void write(int b) override;

    bool useStderr = false;
};

} // namespace com::tallowmere::platform::io
