/*
 * Serves a file's bytes in order, with single reads going through a small read-ahead buffer and
 * ranges emptying that buffer before they turn to the file. The file's own position therefore sits
 * past the bytes still buffered. Both paths count down the same remaining total, which includes
 * the buffered bytes, so buffered never exceeds it.
 */
#include "com/tallowmere/platform/io/FileInputStream.h"

#include "com/tallowmere/platform/io/HostText.h"
#include "java/lang/String.h"

#include "FileHandles.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace com::tallowmere::platform::io {

using memory::Reference;

FileInputStream::FileInputStream(Reference<java::lang::String> path)
    : stream(std::make_unique<host::FileReader>(toHostText(path))) {
    if (!stream->isOpen()) {
        stream.reset();
        return;
    }
    // Files past the range of an int are not among the game's.
    remaining = static_cast<int>(std::min<int64_t>(stream->size(), INT_MAX));
}

FileInputStream::~FileInputStream() {
    close();
}

bool FileInputStream::isOpen() const {
    return stream != nullptr;
}

int FileInputStream::available() {
    return remaining;
}

void FileInputStream::close() {
    stream.reset();
}

// The file is shorter than it was when opened: nothing more is coming.
void FileInputStream::fileEnded() {
    remaining = 0;
    buffered = 0;
}

// Counts the bytes handed out of those wanted; fewer means the file ended.
int FileInputStream::delivered(int total, int wanted) {
    if (total < wanted) {
        fileEnded();
    } else {
        remaining -= total;
    }
    return total;
}

int FileInputStream::takeBuffered(char* into, int count) {
    int taken = std::min(count, buffered);
    std::memcpy(into, buffer + bufferPosition, taken);
    bufferPosition += taken;
    buffered -= taken;
    return taken;
}

int FileInputStream::read() {
    if (remaining <= 0 || !stream) return -1;
    if (buffered == 0) {
        // Capped at remaining, so bytes added to the file after opening are not served.
        buffered = static_cast<int>(stream->read(buffer, std::min(BUFFER_SIZE, remaining)));
        bufferPosition = 0;
        if (buffered == 0) {
            fileEnded();
            return -1;
        }
    }
    --remaining;
    --buffered;
    // The cast keeps a byte of 0xFF at 255, apart from the -1 that means the end.
    return static_cast<unsigned char>(buffer[bufferPosition++]);
}

int FileInputStream::read(java::io::ByteArray b) {
    return read(b, 0, b.length());
}

int FileInputStream::read(java::io::ByteArray b, int off, int len) {
    if (len <= 0 || !stream) return 0;
    int wanted = std::min(len, remaining);
    // With 1023 bytes buffered and 1500 wanted, 1023 come from the buffer and 477 from the file.
    // At the end of the file wanted is 0 and so is the result, not -1.
    int total = takeBuffered(b.data() + off, wanted);
    if (total < wanted) total += static_cast<int>(stream->read(b.data() + off + total, wanted - total));
    return delivered(total, wanted);
}

long long FileInputStream::skip(long long n) {
    if (n <= 0 || !stream) return 0;
    // Compared as long long first, so a huge n is cut to remaining before it is narrowed.
    int wanted = static_cast<int>(std::min<long long>(n, remaining));
    int total = std::min(wanted, buffered);
    bufferPosition += total;
    buffered -= total;
    if (total < wanted) total += static_cast<int>(stream->skip(wanted - total));
    return delivered(total, wanted);
}

} // namespace com::tallowmere::platform::io
