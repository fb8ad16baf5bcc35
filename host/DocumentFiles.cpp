/*
 * Settles on one folder for saved data and builds paths inside it. The choice is held in a single
 * function-local optional: the first documentsDirectory() call fills it from the environment, and
 * useDocumentsDirectory() fills or replaces it. File paths and the free-space figure both go
 * through documentsDirectory(), so either can be the call that creates the folders.
 */
#include "DocumentFiles.h"

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace host {

namespace {

constexpr const char* GAME_FOLDER = "glorpland";
constexpr const char* DEFAULT_DATA_HOME = "/.local/share";
// Saved data is the player's own: folders made for it are theirs alone.
constexpr mode_t PRIVATE_FOLDER = 0700;

std::string homeDirectory() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

// A relative $XDG_DATA_HOME is to be ignored, like an empty one.
std::string dataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return dataHome;
    return homeDirectory() + DEFAULT_DATA_HOME;
}

void makeFolders(const std::string& path) {
    // The search starts at 1 so that a leading slash yields no empty name: "/a/b" makes "/a" here
    // and "/a/b" after the loop. Where a folder already exists, mkdir fails and leaves its
    // permissions alone.
    for (size_t end = path.find('/', 1); end != std::string::npos; end = path.find('/', end + 1)) {
        mkdir(path.substr(0, end).c_str(), PRIVATE_FOLDER);
    }
    mkdir(path.c_str(), PRIVATE_FOLDER);
}

std::optional<std::string>& chosenDirectory() {
    static std::optional<std::string> directory;
    return directory;
}

} // namespace

std::string locateDocumentsDirectory() {
    std::string directory = dataHome() + "/" + GAME_FOLDER;
    makeFolders(directory);
    return directory;
}

// The reference is to the stored string itself, so a caller that keeps it sees a later
// useDocumentsDirectory().
const std::string& documentsDirectory() {
    std::optional<std::string>& directory = chosenDirectory();
    if (!directory) directory = locateDocumentsDirectory();
    return *directory;
}

void useDocumentsDirectory(std::string directory) {
    makeFolders(directory);
    chosenDirectory() = std::move(directory);
}

std::string documentPath(std::string_view name) {
    std::string path = documentsDirectory() + "/";
    path += name;
    return path;
}

bool isFile(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

int64_t documentsFreeSpace() {
    struct statvfs status {};
    if (statvfs(documentsDirectory().c_str(), &status) != 0) return 0;
    // f_bavail counts the blocks open to unprivileged users, in units of f_frsize.
    return static_cast<int64_t>(status.f_bavail) * static_cast<int64_t>(status.f_frsize);
}

} // namespace host
