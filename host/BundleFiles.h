#pragma once

#include <string>
#include <string_view>

namespace host {

// The game's read-only resources live in the folder `bundle/` beside the
// executable, so the game starts the same from any working directory.
const std::string& bundleDirectory();

// Resources are looked up in `directory` from now on. Tests use this; the
// game never does.
void useBundleDirectory(std::string directory);

// The full path of the resource whose file name, folders and extension
// included, is `name`; empty when the bundle holds no such file, or holds
// it otherwise than it was packed.
std::string bundleResourcePath(std::string_view name);

// The packer lists every file it writes with its length and checksum, one
// line each: the checksum in eight hex digits, the length in decimal and
// the name, split by single spaces. A last line holds the checksum of all
// the lines before it. The checksum is CRC-32 as zlib computes it. A bundle without the list, as tests make
// them, is taken as it is, and so is a file the list does not name.
inline constexpr const char* BUNDLE_LIST_NAME = "checksums";

enum class BundleFault { NONE, CUT_SHORT, DAMAGED };

// Why a resource that is in the bundle folder is held back. `file` is
// empty when the fault is the resource's own, and names the list when the
// list itself is damaged, so that no file of the bundle can be trusted.
struct BundleResourceFault {
    BundleFault fault = BundleFault::NONE;
    std::string file;
};
BundleResourceFault bundleResourceFault(std::string_view name);

} // namespace host
