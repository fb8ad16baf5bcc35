#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// A compressed or long sound file, read a stretch at a time as 16-bit
// interleaved frames.
class SoundFile {
public:
    // Null when the file is missing or not a sound the reader knows.
    static std::unique_ptr<SoundFile> open(const std::string& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // Frames read, 0 at the end.
    int read(int16_t* frames, int count);
    void rewind();

private:
    SoundFile() = default;
    void* file_ = nullptr;
    int sampleRate_ = 0;
    int channels_ = 0;
};

} // namespace host
