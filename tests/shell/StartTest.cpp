/*
 * Spoils one file of a copied bundle at a time and checks that the game exits with a failure that
 * names the file. Each case builds its own bundle and documents folders, snapshots the saves, lets
 * the game start in a child process, then compares the saves with the snapshot.
 */
#include "driver/GameDriver.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace {

using glorp_driver::GameDriver;
using testing_support::ScratchFolder;

constexpr int MAIN_MENU = 29;
constexpr int FRAMES_TO_MAIN_MENU = 60 * 30;

// Every file of a folder with its bytes.
std::map<std::string, std::string> contentsOf(const std::string& folder) {
    // The map sorts by name, so two snapshots compare equal whatever order the directory is listed
    // in.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::readWholeFile(entry.path().string());
    return files;
}

enum class Break { REMOVED, CUT, FLIPPED };

struct BrokenFile {
    const char* name;
    Break how; // taken away, cut to its first byte, or one byte in the middle inverted
    // Text that must appear somewhere in what the game writes to stderr. A leading slash also
    // requires the name to follow a folder's path.
    const char* said;
};

// Read at the start, while the platform starts up, or by its first load.
TEST(StartDeathTest, ABrokenRequiredFileEndsTheGameNamingItAndLeavesTheSavesAlone) {
    const BrokenFile cases[] = {
        {"styles", Break::REMOVED, "styles is missing"},
        {"styles", Break::CUT, "styles is cut short"},
        {"dbmeta", Break::REMOVED, "/dbmeta is missing"},
        {"outfits", Break::REMOVED, "/outfits is missing"},
        {"outfits", Break::CUT, "/outfits is cut short"},
        {"fnt", Break::REMOVED, "/fnt is missing"},
        {"en", Break::CUT, "en is cut short"},
        {"palettes", Break::CUT, "/palettes is cut short"},
        {"images", Break::CUT, "/images is cut short"},
        {"db", Break::FLIPPED, "/db is damaged"},
        {"dbmeta", Break::FLIPPED, "/dbmeta is damaged"},
        {"images", Break::FLIPPED, "/images is damaged"},
        {"outfits", Break::FLIPPED, "/outfits is damaged"},
        {"checksums", Break::FLIPPED, "checksums is damaged"},
    };
    for (const BrokenFile& broken : cases) {
        // Fresh folders for each case keep one case's damage out of the next, and the packed
        // bundle itself is never altered.
        ScratchFolder bundle, documents;
        std::filesystem::copy(GLORP_PACKED_BUNDLE_DIR, bundle.path(),
                              std::filesystem::copy_options::recursive);
        std::string file = bundle / broken.name;
        std::string bytes = testing_support::readWholeFile(file);
        switch (broken.how) {
        case Break::REMOVED:
            std::filesystem::remove(file);
            break;
        case Break::CUT:
            testing_support::writeWholeFile(file, bytes.substr(0, 1));
            break;
        case Break::FLIPPED:
            // Inverting all eight bits is sure to change the byte, while the file's length stays
            // the same, so only a check of the contents can notice it.
            bytes[bytes.size() / 2] = static_cast<char>(~bytes[bytes.size() / 2]);
            testing_support::writeWholeFile(file, bytes);
            break;
        }
        // This must come before the snapshot, so that there is a save to lose.
        testing_support::writeWholeFile(documents / "vuvivorozgd.rs", "the player's options");
        auto saves = contentsOf(documents.path());

        // The statement runs in a child process. A game that reaches the menu or uses up its
        // frames returns without exiting, which fails the check.
        EXPECT_EXIT(
            GameDriver(bundle.path(), documents.path()).frameUntilState(MAIN_MENU, FRAMES_TO_MAIN_MENU),
            testing::ExitedWithCode(EXIT_FAILURE), broken.said);
        EXPECT_EQ(contentsOf(documents.path()), saves) << broken.name;
    }
}

} // namespace
