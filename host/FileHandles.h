#pragma once

#include <cstdint>
#include <string>

namespace host {

// An open file for reading. A read delivers as much as asked while the file
// lasts, however the system splits it.
class FileReader {
public:
    explicit FileReader(const std::string& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // The size when the file was opened.
    int64_t size() const { return size_; }
    // The number of bytes stored into `buffer`; fewer than asked only at the
    // end of the file or on a read error.
    int64_t read(void* buffer, int64_t count);
    // The number of bytes passed over, as read would count them.
    int64_t skip(int64_t count);
    void close();

private:
    int descriptor_ = -1;
    int64_t size_ = 0;
};

// An open file for writing. Once a write fails, every later one does too, and
// commit reports it.
class FileWriter {
public:
    enum class Mode {
        // The file is emptied, or made, when it opens.
        Truncate,
        // Bytes go after the file's end.
        Append,
        // Bytes go to a new file beside it, of a name of its own, that takes
        // its place only at commit, so the old file stays whole until the new
        // one is complete on disk.
        Replace,
    };

    FileWriter(const std::string& path, Mode mode);
    // Closes; a replacement not committed is thrown away.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    bool isOpen() const { return descriptor_ >= 0; }
    // False when the bytes did not all reach the file, now or before.
    bool write(const void* bytes, int64_t count);
    // Closes the file; a replacement is first put on disk and then takes the
    // old file's place. True when every write and every step succeeded.
    bool commit();
    // Closes the file; a replacement not committed is thrown away.
    void close();

private:
    std::string path_;
    std::string writtenPath_;
    Mode mode_;
    int descriptor_ = -1;
    bool failed_ = false;
};

} // namespace host
