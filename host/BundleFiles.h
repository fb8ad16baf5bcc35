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
// included, is `name`; empty when the bundle holds no such file.
std::string bundleResourcePath(std::string_view name);

} // namespace host
