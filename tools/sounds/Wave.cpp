/*
 * Converts sample buffers to and from 16-bit PCM WAV files and translates between amplitude and
 * decibels. Writing measures the peak first, builds the whole file image in a string, then saves
 * it in one go. Reading loads the whole file and walks its chunks until the sample data is found.
 * Both directions share one scale factor and the little-endian helpers, and failures are thrown as
 * SoundError.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "SoundError.h"

namespace sounds {

namespace {

constexpr int BITS = 16;
constexpr double FULL_SCALE = 32767.0;
constexpr int PCM = 1, EXTENSIBLE = 0xFFFE;

// Shifting out the lowest byte first gives little-endian output whatever the host's byte order.
void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, uint32_t v) {
    for (int i = 0; i < 2; ++i) out += char((v >> (8 * i)) & 0xFF);
}
uint32_t get32(const std::string& s, size_t at) {
    uint32_t v = 0;
    // The uint8_t cast stops a negative char from sign-extending over the bytes already gathered.
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(s[at + size_t(i)]);
    return v;
}
uint32_t get16(const std::string& s, size_t at) {
    return uint32_t(uint8_t(s[at])) | (uint32_t(uint8_t(s[at + 1])) << 8);
}

} // namespace

double peakOf(const Wave& wave) {
    double peak = 0;
    for (float s : wave.samples) peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

double decibels(double amplitude) {
    // The floor keeps log10 away from zero, so silence gives -180 dB instead of minus infinity.
    return 20.0 * std::log10(std::max(amplitude, 1e-9));
}

double amplitudeOf(double db) {
    return std::pow(10.0, db / 20.0);
}

void writeWave(const Wave& wave, const std::string& path) {
    // Checked before the file is opened, so a rejected wave leaves an existing file untouched.
    if (peakOf(wave) > 1.0) throw SoundError(path + ": the samples would clip");
    uint32_t dataBytes = uint32_t(wave.samples.size() * 2);
    std::string out = "RIFF";
    // 36 is "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, PCM);
    put16(out, uint32_t(wave.channels));
    put32(out, uint32_t(wave.rate));
    put32(out, uint32_t(wave.rate * wave.channels * 2));
    put16(out, uint32_t(wave.channels * 2));
    put16(out, BITS);
    out += "data";
    put32(out, dataBytes);
    // Negative samples keep their two's complement bits: -1.0 becomes -32767, stored as 0x8001.
    for (float s : wave.samples) put16(out, uint32_t(uint16_t(int16_t(std::lround(s * FULL_SCALE)))));
    std::ofstream file(path, std::ios::binary);
    if (!file.write(out.data(), std::streamsize(out.size()))) throw SoundError(path + ": cannot be written");
}

Wave readWave(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw SoundError(path + ": cannot be read");
    std::string s((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
        throw SoundError(path + ": not a WAV file");
    Wave wave;
    int bits = 0;
    for (size_t at = 12; at + 8 <= s.size();) {
        std::string id = s.substr(at, 4);
        size_t size = get32(s, at + 4), body = at + 8;
        // A chunk claiming more bytes than remain is cut to what is there, so a truncated file
        // still yields its samples.
        if (body + size > s.size()) size = s.size() - body;
        if (id == "fmt ") {
            uint32_t format = get16(s, body);
            wave.channels = int(get16(s, body + 2));
            wave.rate = int(get32(s, body + 4));
            bits = int(get16(s, body + 14));
            if ((format != PCM && format != EXTENSIBLE) || bits != BITS)
                throw SoundError(path + ": only 16-bit PCM is read");
        } else if (id == "data") {
            if (!bits) throw SoundError(path + ": data before format");
            // An odd last byte is dropped.
            wave.samples.resize(size / 2);
            for (size_t i = 0; i < wave.samples.size(); ++i)
                wave.samples[i] = float(int16_t(get16(s, body + 2 * i)) / FULL_SCALE);
            return wave;
        }
        // Chunks are padded to even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);
    }
    throw SoundError(path + ": no sample data");
}

} // namespace sounds
