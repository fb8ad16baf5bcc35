#include "FileHandles.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {

namespace {

// mkostemp puts six letters of its own choosing in place of the Xs.
constexpr const char* REPLACEMENT_PATTERN = ".new-XXXXXX";
constexpr mode_t NEW_FILE_PERMISSIONS = 0644;
constexpr int64_t SKIP_PIECE = 4096;

int openFlags(FileWriter::Mode mode) {
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    return flags | (mode == FileWriter::Mode::Append ? O_APPEND : O_TRUNC);
}

// The rename that put a file in place lasts only once its folder is on disk.
void syncFolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    ::close(descriptor);
}

} // namespace

FileReader::FileReader(const std::string& path) {
    descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) return;
    struct stat status {};
    if (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode)) {
        close();
        return;
    }
    size_ = status.st_size;
}

FileReader::~FileReader() {
    close();
}

int64_t FileReader::read(void* buffer, int64_t count) {
    if (descriptor_ < 0) return 0;
    char* bytes = static_cast<char*>(buffer);
    int64_t done = 0;
    while (done < count) {
        ssize_t got = ::read(descriptor_, bytes + done, count - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    return done;
}

int64_t FileReader::skip(int64_t count) {
    char piece[SKIP_PIECE];
    int64_t done = 0;
    while (done < count) {
        int64_t wanted = count - done < SKIP_PIECE ? count - done : SKIP_PIECE;
        int64_t got = read(piece, wanted);
        done += got;
        if (got < wanted) break;
    }
    return done;
}

void FileReader::close() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    descriptor_ = -1;
}

FileWriter::FileWriter(const std::string& path, Mode mode) : path_(path), writtenPath_(path), mode_(mode) {
    if (mode == Mode::Replace) {
        // A replacement is a file made new under a name no one else holds, so
        // nothing that already stands beside the old file is written through
        // or waited on, and two savers never share one.
        writtenPath_ += REPLACEMENT_PATTERN;
        descriptor_ = mkostemp(writtenPath_.data(), O_CLOEXEC);
    } else {
        descriptor_ = open(path.c_str(), openFlags(mode), NEW_FILE_PERMISSIONS);
    }
    failed_ = descriptor_ < 0;
}

FileWriter::~FileWriter() {
    close();
}

bool FileWriter::write(const void* bytes, int64_t count) {
    const char* next = static_cast<const char*>(bytes);
    while (!failed_ && count > 0) {
        ssize_t put = ::write(descriptor_, next, count);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            failed_ = true;
            break;
        }
        next += put;
        count -= put;
    }
    return !failed_;
}

bool FileWriter::commit() {
    if (descriptor_ < 0) return false;
    bool replacing = mode_ == Mode::Replace;
    if (replacing && fsync(descriptor_) != 0) failed_ = true;
    if (::close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    if (replacing) {
        if (!failed_ && rename(writtenPath_.c_str(), path_.c_str()) != 0) failed_ = true;
        if (failed_) {
            unlink(writtenPath_.c_str());
        } else {
            // The new file is in place whatever the folder's sync says.
            syncFolderOf(path_);
        }
    }
    return !failed_;
}

void FileWriter::close() {
    if (descriptor_ < 0) return;
    ::close(descriptor_);
    descriptor_ = -1;
    if (mode_ == Mode::Replace) unlink(writtenPath_.c_str());
}

} // namespace host
