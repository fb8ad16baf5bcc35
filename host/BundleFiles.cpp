#include "BundleFiles.h"

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace host {

namespace {

constexpr const char* BUNDLE_FOLDER = "bundle";

std::string besideExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (executable.parent_path() / BUNDLE_FOLDER).string();
}

std::optional<std::string>& chosenDirectory() {
    static std::optional<std::string> directory;
    return directory;
}

} // namespace

const std::string& bundleDirectory() {
    std::optional<std::string>& directory = chosenDirectory();
    if (!directory) directory = besideExecutable();
    return *directory;
}

void useBundleDirectory(std::string directory) {
    chosenDirectory() = std::move(directory);
}

std::string bundleResourcePath(std::string_view name) {
    std::string path = bundleDirectory() + "/";
    path += name;
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return {};
    return path;
}

} // namespace host
