/*
 * Decodes sound files through libsndfile: open hands out a reader once the header gives a usable
 * rate and channel count, and read and rewind then move that one handle's position.
 */
#include "SoundFiles.h"

#include <sndfile.h>

namespace host {

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path) {
    // libsndfile wants the format field zero before it opens for reading.
    SF_INFO info = {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    if (info.channels <= 0 || info.samplerate <= 0) {
        sf_close(file);
        return nullptr;
    }
    std::unique_ptr<SoundFile> sound(new SoundFile());
    sound->file_ = file;
    sound->sampleRate_ = info.samplerate;
    sound->channels_ = info.channels;
    return sound;
}

SoundFile::~SoundFile() {
    if (file_) sf_close(static_cast<SNDFILE*>(file_));
}

int SoundFile::read(int16_t* frames, int count) {
    sf_count_t got = sf_readf_short(static_cast<SNDFILE*>(file_), frames, count);
    return got > 0 ? int(got) : 0;
}

void SoundFile::rewind() {
    sf_seek(static_cast<SNDFILE*>(file_), 0, SEEK_SET);
}

} // namespace host
