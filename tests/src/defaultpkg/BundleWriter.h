#pragma once

#include "BundleFiles.h"

#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace glorp_test {

// Big-endian bytes of a resource file, built field by field.
struct Bytes {
    std::vector<uint8_t> data;

    Bytes& u8(int v) {
        data.push_back(uint8_t(v));
        return *this;
    }
    Bytes& s16(int v) { return u8(v >> 8).u8(v); }
    Bytes& s32(int v) { return s16(v >> 16).s16(v); }
    Bytes& raw(const std::vector<uint8_t>& more) {
        data.insert(data.end(), more.begin(), more.end());
        return *this;
    }
    Bytes& zeros(int count) {
        data.insert(data.end(), size_t(count), 0);
        return *this;
    }
    // A length-prefixed modified UTF-8 text (plain ASCII here).
    Bytes& utf(const std::string& text) {
        s16(int(text.size()));
        for (char c : text) u8(c);
        return *this;
    }
    size_t size() const { return data.size(); }
};

// The zlib stream of a pixel block: the raw length, then the pixels.
inline std::vector<uint8_t> compressedBlock(const std::vector<uint8_t>& pixels) {
    Bytes raw;
    raw.s32(int(pixels.size())).raw(pixels);
    uLongf length = compressBound(uLong(raw.size()));
    std::vector<uint8_t> out(length);
    compress(out.data(), &length, raw.data.data(), uLong(raw.size()));
    out.resize(length);
    return out;
}

// A bundle folder of its own for one test, used as the game's bundle.
class TestBundle {
public:
    TestBundle() {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("glorp-toolkit-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        host::useBundleDirectory(dir.string());
    }
    ~TestBundle() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
    void write(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data.data()), std::streamsize(bytes.size()));
    }

    std::filesystem::path dir;
};

} // namespace glorp_test
