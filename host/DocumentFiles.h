#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

// The folder that keeps the player's saved data, `glorpland/` inside
// $XDG_DATA_HOME (by default ~/.local/share); made when missing.
const std::string& documentsDirectory();

// Works out the documents folder from the environment as it is now and makes
// it when missing. documentsDirectory() does this once.
std::string locateDocumentsDirectory();

// Saved data is kept in `directory` (made when missing) from now on. Tests
// use this; the game never does.
void useDocumentsDirectory(std::string directory);

// The path of the file `name` directly inside the documents folder.
std::string documentPath(std::string_view name);

// True when a regular file is at `path`.
bool isFile(const std::string& path);

// Free bytes of the file system that holds the documents folder; 0 when it
// cannot be told.
int64_t documentsFreeSpace();

} // namespace host
