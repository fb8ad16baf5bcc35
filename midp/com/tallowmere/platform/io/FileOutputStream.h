#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/OutputStream.h"

#include "FileHandles.h"

#include <memory>

namespace com::tallowmere::platform::io {

// Writes a file. A write that fails makes every later one fail too, and
// commit says so.
class FileOutputStream : public java::io::OutputStream {
public:
    FileOutputStream(memory::Reference<java::lang::String> path, host::FileWriter::Mode mode);
    // Closes; a replacement not committed leaves the old file as it was.
    ~FileOutputStream() override;

    bool isOpen() const;
    // Closes the stream; a replacement takes the old file's place. True when
    // every byte reached the file.
    bool commit();

    using OutputStream::write;
    void close() override;
    void flush() override;
    void write(java::io::ByteArray b) override;
    void write(java::io::ByteArray b, int off, int len) override;
    void write(int v) override;

    // Null after close or commit.
    std::unique_ptr<host::FileWriter> stream;
};

} // namespace com::tallowmere::platform::io
