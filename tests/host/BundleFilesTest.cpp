#include "BundleFiles.h"

#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using testing_support::ScratchFolder;

TEST(BundleFiles, AreFoundBesideTheProgramFromAnyWorkingDirectory) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path bundle = program.parent_path() / "bundle";
    bool madeBundle = std::filesystem::create_directory(bundle);
    std::string name = "probe " + std::to_string(getpid()) + ".txt";
    testing_support::writeWholeFile((bundle / name).string(), "probe");

    ScratchFolder elsewhere;
    std::filesystem::path home = std::filesystem::current_path();
    std::filesystem::current_path(elsewhere.path());
    std::string found = host::bundleResourcePath(name);
    std::filesystem::current_path(home);

    EXPECT_EQ(found, (bundle / name).string());
    std::filesystem::remove(bundle / name);
    if (madeBundle) std::filesystem::remove(bundle);
}

TEST(BundleFiles, AreLookedUpByTheirWholeNameFolderAndExtensionIncluded) {
    ScratchFolder bundle;
    host::useBundleDirectory(bundle.path());
    std::filesystem::create_directory(bundle / "s\xC3\xBC\xC3\x9F");
    testing_support::writeWholeFile(bundle / "s\xC3\xBC\xC3\x9F/splash game.png", "png");

    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F/splash game.png"),
              bundle / "s\xC3\xBC\xC3\x9F/splash game.png");
    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F/splash game"), "");
    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F"), "");
    EXPECT_EQ(host::bundleResourcePath("missing"), "");
}
