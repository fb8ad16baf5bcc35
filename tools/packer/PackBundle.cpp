// Packs content/ into the bundle the game reads: pictures, fonts, texts,
// splash pictures, property files, the sound table and the database of the
// screen flow.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <zlib.h>

#include "BitmapFonts.h"
#include "Flow.h"
#include "Names.h"
#include "PackError.h"
#include "PictureManifest.h"
#include "SplashPictures.h"
#include "SpriteSheets.h"
#include "Tables.h"
#include "Texts.h"

namespace fs = std::filesystem;
using namespace packer;

namespace {

// The name under which the game looks for the list (host/BundleFiles.h).
constexpr const char* CHECKSUM_LIST = "checksums";

// A file whose bytes are unchanged is left alone, so what reads it is not remade.
void writeFile(const fs::path& path, const Bytes& bytes) {
    std::ifstream earlier(path, std::ios::binary);
    if (earlier && Bytes(std::istreambuf_iterator<char>(earlier), {}) == bytes) return;
    fs::path partial = path;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw PackError(path.string(), "file", "cannot be written");
    }
    fs::rename(partial, path);
}

// The list the game checks each file against before it reads it: per file
// its CRC-32 in eight hex digits, its length and its name, then the CRC-32
// of those lines.
Bytes checksumList(const BundleFiles& files) {
    std::string lines;
    char sum[9];
    for (const auto& [name, bytes] : files) {
        std::snprintf(sum, sizeof sum, "%08lx", crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
        lines += std::string(sum) + " " + std::to_string(bytes.size()) + " " + name + "\n";
    }
    std::snprintf(sum, sizeof sum, "%08lx",
                  crc32(0L, reinterpret_cast<const Bytef*>(lines.data()), static_cast<uInt>(lines.size())));
    lines += std::string(sum) + "\n";
    return Bytes(lines.begin(), lines.end());
}

// Manifests in path order, folders included, so the sheets come out the
// same on every build.
std::vector<fs::path> manifests(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.path().extension() == ".toml") found.push_back(item.path());
    std::sort(found.begin(), found.end());
    return found;
}

// The English texts, and the screen flow's own words beside them.
const char* const TEXT_FILES[] = {"en.toml", "flow.toml"};

std::vector<std::string> textFiles(const fs::path& folder) {
    std::vector<std::string> found;
    for (const char* name : TEXT_FILES) found.push_back((folder / name).string());
    return found;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER BUNDLE_FOLDER\n", argv[0]);
        return 2;
    }
    fs::path content = argv[1], bundle = argv[2];
    try {
        Names names = Names::load((content / "names.toml").string());
        SpriteSheets sheets;
        for (const fs::path& manifest : manifests(content / "pictures"))
            readPictureManifest(manifest.string(), names, sheets);
        BitmapFonts fonts = readFontManifest((content / "fonts.toml").string(), names, sheets);
        Bytes styles = readStyles((content / "styles.toml").string(), names);
        TextFiles texts = readTexts(textFiles(content / "texts"), names, fonts);
        SpriteFiles sprites = sheets.write();

        BundleFiles files = readPropertyFiles((content / "properties.toml").string());
        files.merge(readSounds((content / "sounds" / "sounds.toml").string(), names));
        files.merge(readSplashManifest((content / "splash" / "splash.toml").string()));
        fs::path flow = content / "flow";
        checkEngineNames(names);
        files.merge(writeDatabase(readFlow(flow.string(), names), flow.string()));
        files["outfits"] = sprites.outfits;
        files["palettes"] = sprites.palettes;
        files["images"] = sprites.images;
        files["fnt"] = fonts.fnt;
        files["styles"] = styles;
        files["en"] = texts.table;
        files["$check"] = texts.check;
        fs::create_directories(bundle);
        for (const auto& [name, bytes] : files) writeFile(bundle / name, bytes);
        writeFile(bundle / CHECKSUM_LIST, checksumList(files));
    } catch (const PackError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
