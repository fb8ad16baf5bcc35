#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sounds {

// A stop while reading a source: names the file, the line and the reason.
struct SoundError : std::runtime_error {
    SoundError(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason) {}
    explicit SoundError(const std::string& reason) : std::runtime_error(reason) {}
};

// Reads the values of a source line by line; a stop names the line it is on.
struct LineReader {
    const std::string& file;
    int line = 0;

    [[noreturn]] void fail(const std::string& reason) const { throw SoundError(file, line, reason); }

    double number(const std::string& text) const {
        try {
            size_t used = 0;
            double v = std::stod(text, &used);
            if (used == text.size()) return v;
        } catch (const std::exception&) {}
        fail("'" + text + "' is not a number");
    }

    // "key=value", split at the first '='.
    std::pair<std::string, std::string> setting(const std::string& pair) const {
        size_t eq = pair.find('=');
        if (eq == std::string::npos) fail("a setting is key=value");
        return {pair.substr(0, eq), pair.substr(eq + 1)};
    }
};

} // namespace sounds
