#pragma once

#include <stdexcept>
#include <string>

namespace sounds {

// A stop while reading a source: names the file, the line and the reason.
struct SoundError : std::runtime_error {
    SoundError(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
    explicit SoundError(const std::string& reason) : std::runtime_error(reason) {}
};

} // namespace sounds
