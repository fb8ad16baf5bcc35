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
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = testing_support::readWholeFile(entry.path().string());
    return files;
}

struct BrokenFile {
    const char* name;
    bool cut; // cut to its first byte, or else taken away
    const char* said;
};

// Read at the start, while the platform starts up, or by its first load.
TEST(StartDeathTest, ABrokenRequiredFileEndsTheGameNamingItAndLeavesTheSavesAlone) {
    const BrokenFile cases[] = {
        {"styles", false, "styles is missing"},
        {"styles", true, "styles is cut short"},
        {"dbmeta", false, "/dbmeta is missing"},
        {"outfits", false, "/outfits is missing"},
        {"outfits", true, "/outfits is cut short"},
        {"fnt", false, "/fnt is missing"},
        {"en", true, "en is cut short"},
        {"palettes", true, "/palettes is cut short"},
        {"images", true, "/images is cut short"},
    };
    for (const BrokenFile& broken : cases) {
        ScratchFolder bundle, documents;
        std::filesystem::copy(GLORP_PACKED_BUNDLE_DIR, bundle.path(),
                              std::filesystem::copy_options::recursive);
        std::string file = bundle / broken.name;
        if (broken.cut)
            testing_support::writeWholeFile(file, testing_support::readWholeFile(file).substr(0, 1));
        else
            std::filesystem::remove(file);
        testing_support::writeWholeFile(documents / "vuvivorozgd.rs", "the player's options");
        auto saves = contentsOf(documents.path());

        EXPECT_EXIT(
            GameDriver(bundle.path(), documents.path()).frameUntilState(MAIN_MENU, FRAMES_TO_MAIN_MENU),
            testing::ExitedWithCode(EXIT_FAILURE), broken.said);
        EXPECT_EQ(contentsOf(documents.path()), saves) << broken.name;
    }
}

} // namespace
