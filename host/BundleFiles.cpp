/*
 * Finds a resource inside the bundle folder and holds it back when its bytes differ from what the
 * folder's list recorded. A lookup by name goes through regularFile to faultOf, which gets the
 * parsed list from listOf and has judge compare length and checksum. Parsed lists and verdicts
 * stay in one shared Checks object, stored with the size and modification time they were made
 * from, so looking up an unchanged file again costs a stat and no second read.
 */
#include "BundleFiles.h"

#include "RunLoopClock.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <sys/stat.h>

namespace host {

namespace {

constexpr const char* BUNDLE_FOLDER = "bundle";
constexpr int CHECKSUM_DIGITS = 8;
// More than any file the game could read whole.
constexpr std::size_t MAX_LENGTH_DIGITS = 15;

// When the link cannot be read, `executable` is empty and the result is the relative path
// "bundle", which depends on the working directory.
std::string besideExecutable() {
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return (executable.parent_path() / BUNDLE_FOLDER).string();
}

std::optional<std::string>& chosenDirectory() {
    static std::optional<std::string> directory;
    return directory;
}

std::optional<struct stat> regularFile(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return status;
}

uint32_t checksum(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // The start value and the final inversion belong to CRC-32; for no bytes they cancel out, so
    // an empty body sums to 0.
    uint32_t c = 0xFFFFFFFFu;
    for (char byte : bytes) c = table[(c ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::optional<std::string> wholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, got);
    // fread returns 0 both at the end and on an error; ferror tells them apart, and has to be
    // asked before the file is closed.
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return bytes;
}

// Takes exactly eight lower-case digits: "0000001f" gives 31, while "1f" and "0000001F" give
// nothing.
std::optional<uint32_t> hexWord(std::string_view digits) {
    if (digits.size() != CHECKSUM_DIGITS) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<uint32_t>(digit);
    }
    return value;
}

// Fifteen digits stay below 10^15, far inside int64_t, so the loop needs no overflow check.
std::optional<int64_t> decimal(std::string_view digits) {
    if (digits.empty() || digits.size() > MAX_LENGTH_DIGITS) return std::nullopt;
    int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

struct Listed {
    int64_t length = 0;
    uint32_t sum = 0;
};

// What a bundle's list says, read once for each version of the list file.
struct BundleList {
    // `present` without `whole` is a list that exists but did not parse or match its own checksum;
    // judge then faults every file, while without a list it passes them all.
    bool present = false;
    bool whole = false;
    std::map<std::string, Listed, std::less<>> files;
};

BundleList parseList(const std::string& bytes) {
    BundleList list;
    list.present = true;
    if (bytes.size() < CHECKSUM_DIGITS + 1 || bytes.back() != '\n') return list;
    // Searching from size - 2 skips the final newline and finds the one before the last line. A
    // list holding just "00000000" and a newline gets bodyEnd 0 and is whole, with no files.
    std::size_t lastLine = bytes.rfind('\n', bytes.size() - 2);
    std::size_t bodyEnd = lastLine == std::string::npos ? 0 : lastLine + 1;
    std::optional<uint32_t> own =
        hexWord(std::string_view(bytes).substr(bodyEnd, bytes.size() - 1 - bodyEnd));
    if (!own || *own != checksum(bytes.substr(0, bodyEnd))) return list;
    for (std::size_t at = 0; at < bodyEnd;) {
        std::size_t end = bytes.find('\n', at);
        std::string_view line = std::string_view(bytes).substr(at, end - at);
        at = end + 1;
        std::size_t gap = line.find(' ');
        // Only the first two spaces split the line, so a name may hold spaces: "0000001f 12 a
        // b.png" lists "a b.png" with 12 bytes.
        std::size_t second = gap == std::string_view::npos ? gap : line.find(' ', gap + 1);
        if (second == std::string_view::npos) return list;
        std::optional<uint32_t> sum = hexWord(line.substr(0, gap));
        std::optional<int64_t> length = decimal(line.substr(gap + 1, second - gap - 1));
        if (!sum || !length || second + 1 >= line.size()) return list;
        list.files[std::string(line.substr(second + 1))] = {*length, *sum};
    }
    // Each earlier return leaves `whole` false, whatever `files` already holds.
    list.whole = true;
    return list;
}

// A file is read through again only once it or the list has changed on
// disk: music is looked up at every change of track.
struct Version {
    // No real file has these values, so they stand for an absent list; once a list appears,
    // verdicts stored without one no longer match.
    int64_t size = -1;
    int64_t modified = -1;
    bool operator==(const Version&) const = default;
};

Version versionOf(const struct stat& status) {
    return {static_cast<int64_t>(status.st_size),
            static_cast<int64_t>(status.st_mtim.tv_sec) * NANOSECONDS_PER_SECOND + status.st_mtim.tv_nsec};
}

struct Judged {
    Version file, list;
    BundleResourceFault fault;
};

struct Checks {
    std::map<std::string, std::pair<Version, BundleList>> lists;
    std::map<std::string, Judged> files;
};

Checks& checks() {
    static Checks all;
    return all;
}

// `version` is filled on every path, because faultOf stores it with the verdict. The reference
// outlasts additions for other folders, since map nodes do not move.
const BundleList& listOf(Checks& all, const std::string& directory, Version& version) {
    static const BundleList NO_LIST;
    std::string path = directory + "/" + BUNDLE_LIST_NAME;
    std::optional<struct stat> status = regularFile(path);
    if (!status) {
        version = {};
        return NO_LIST;
    }
    version = versionOf(*status);
    auto found = all.lists.find(directory);
    if (found != all.lists.end() && found->second.first == version) return found->second.second;
    std::optional<std::string> bytes = wholeFile(path);
    auto& entry = all.lists[directory];
    entry = {version, bytes ? parseList(*bytes) : BundleList{true, false, {}}};
    return entry.second;
}

BundleResourceFault judge(const BundleList& list, std::string_view name, const std::string& path) {
    if (!list.present) return {};
    if (!list.whole) return {BundleFault::DAMAGED, BUNDLE_LIST_NAME};
    auto listed = list.files.find(name);
    if (listed == list.files.end()) return {};
    std::optional<std::string> bytes = wholeFile(path);
    int64_t length = bytes ? static_cast<int64_t>(bytes->size()) : 0;
    // With 100 bytes listed, 60 on disk or an unreadable file is CUT_SHORT; 120 bytes, or 100 with
    // another checksum, is DAMAGED.
    if (!bytes || length < listed->second.length) return {BundleFault::CUT_SHORT, {}};
    if (length != listed->second.length || checksum(*bytes) != listed->second.sum)
        return {BundleFault::DAMAGED, {}};
    return {};
}

BundleResourceFault faultOf(std::string_view name, const std::string& path, const struct stat& status) {
    Checks& all = checks();
    Version listVersion;
    const BundleList& list = listOf(all, bundleDirectory(), listVersion);
    Version fileVersion = versionOf(status);
    auto found = all.files.find(path);
    // Both versions have to match: a new list can change the verdict on a file that was not
    // touched.
    if (found != all.files.end() && found->second.file == fileVersion && found->second.list == listVersion)
        return found->second.fault;
    BundleResourceFault fault = judge(list, name, path);
    all.files[path] = {fileVersion, listVersion, fault};
    return fault;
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
    std::optional<struct stat> status = regularFile(path);
    if (!status) return {};
    if (faultOf(name, path, *status).fault != BundleFault::NONE) return {};
    return path;
}

// NONE comes back for a missing file too, so it does not prove that the resource exists; a
// non-empty bundleResourcePath does.
BundleResourceFault bundleResourceFault(std::string_view name) {
    std::string path = bundleDirectory() + "/";
    path += name;
    std::optional<struct stat> status = regularFile(path);
    if (!status) return {};
    return faultOf(name, path, *status);
}

} // namespace host
