#pragma once

#include <stdexcept>
#include <string>

namespace packer {

// Stops the build: the content file, the entry in it and what is wrong.
class PackError : public std::runtime_error {
public:
    PackError(const std::string& file, const std::string& entry, const std::string& reason)
        : std::runtime_error(file + ": " + entry + ": " + reason), file_(file), entry_(entry),
          reason_(reason) {}
    const std::string& file() const { return file_; }
    const std::string& entry() const { return entry_; }
    const std::string& reason() const { return reason_; }

private:
    std::string file_, entry_, reason_;
};

} // namespace packer
