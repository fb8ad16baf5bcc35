/*
 * Hands bytes on to a host writer that lives from construction until commit or close. A null
 * stream marks a file that failed to open or is finished. Writes are then dropped silently and
 * commit returns false, so commit is where a caller learns the outcome.
 */
#include "com/tallowmere/platform/io/FileOutputStream.h"

#include "com/tallowmere/platform/io/HostText.h"
#include "java/lang/String.h"

namespace com::tallowmere::platform::io {

using memory::Reference;

FileOutputStream::FileOutputStream(Reference<java::lang::String> path, host::FileWriter::Mode mode)
    : stream(std::make_unique<host::FileWriter>(toHostText(path), mode)) {
    if (!stream->isOpen()) stream.reset();
}

FileOutputStream::~FileOutputStream() {
    close();
}

bool FileOutputStream::isOpen() const {
    return stream != nullptr;
}

bool FileOutputStream::commit() {
    if (!stream) return false;
    bool whole = stream->commit();
    stream.reset();
    return whole;
}

void FileOutputStream::close() {
    stream.reset();
}

void FileOutputStream::flush() {}

void FileOutputStream::write(java::io::ByteArray b) {
    write(b, 0, b.length());
}

void FileOutputStream::write(java::io::ByteArray b, int off, int len) {
    if (stream && len > 0) stream->write(b.data() + off, len);
}

void FileOutputStream::write(int v) {
    // Keeps the low eight bits: 0x141 writes 0x41.
    char byte = static_cast<char>(v);
    if (stream) stream->write(&byte, 1);
}

} // namespace com::tallowmere::platform::io
