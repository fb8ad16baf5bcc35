/*
 * Checks how a resource name becomes a path in the bundle, and when the lookup answers with an
 * empty string instead. The bundle directory is a setting that outlasts a test, so tests that
 * build their own bundle switch it through a guard object that puts the former one back. The first
 * test leaves the setting alone and puts a probe file beside the running executable, so it relies
 * on that restoring.
 */
#include "BundleFiles.h"

#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using testing_support::ScratchFolder;

namespace {

// A test that looks in a folder of its own leaves the bundle where the tests
// after it expect it, beside the program.
class BundleFolder {
public:
    explicit BundleFolder(const std::string& folder) { host::useBundleDirectory(folder); }
    ~BundleFolder() { host::useBundleDirectory(saved_); }
    BundleFolder(const BundleFolder&) = delete;
    BundleFolder& operator=(const BundleFolder&) = delete;

private:
    // This initializer runs before the constructor's body, so it holds the directory in use before
    // the switch.
    std::string saved_ = host::bundleDirectory();
};

} // namespace

TEST(BundleFiles, AreFoundBesideTheProgramFromAnyWorkingDirectory) {
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    std::filesystem::path bundle = program.parent_path() / "bundle";
    // False when the folder is already there; the test then removes just its probe at the end and
    // leaves the folder in place.
    bool madeBundle = std::filesystem::create_directory(bundle);
    std::string name = "probe " + std::to_string(getpid()) + ".txt";
    testing_support::writeWholeFile((bundle / name).string(), "probe");

    ScratchFolder elsewhere;
    std::filesystem::path home = std::filesystem::current_path();
    // The lookup runs while the working directory is somewhere else, and the move is undone before
    // the scratch folder object is destroyed.
    std::filesystem::current_path(elsewhere.path());
    std::string found = host::bundleResourcePath(name);
    std::filesystem::current_path(home);

    EXPECT_EQ(found, (bundle / name).string());
    std::filesystem::remove(bundle / name);
    if (madeBundle) std::filesystem::remove(bundle);
}

TEST(BundleFiles, AreLookedUpByTheirWholeNameFolderAndExtensionIncluded) {
    ScratchFolder bundle;
    // Declared after the scratch folder and so destroyed before it: the old directory is back in
    // use by the time the folder object goes.
    BundleFolder looking(bundle.path());
    std::filesystem::create_directory(bundle / "s\xC3\xBC\xC3\x9F");
    testing_support::writeWholeFile(bundle / "s\xC3\xBC\xC3\x9F/splash game.png", "png");

    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F/splash game.png"),
              bundle / "s\xC3\xBC\xC3\x9F/splash game.png");
    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F/splash game"), "");
    EXPECT_EQ(host::bundleResourcePath("s\xC3\xBC\xC3\x9F"), "");
    EXPECT_EQ(host::bundleResourcePath("missing"), "");
}

// A bundle with a list holds back every listed file that is not as listed;
// one without a list, or a file the list does not name, is taken as it is.
TEST(BundleFiles, ThatDifferFromTheirListAreHeldBack) {
    const std::string list = "cbf43926 9 digits\n30aaa313\n";
    struct Case {
        const char* what;
        std::string listed, digits;
        host::BundleFault fault;
        std::string blamed;
    };
    // The 9 in the list is the length of 123456789: the shorter 1234 counts as cut short, the
    // longer 1234567890 as damaged. For the cut list, substr(0, 20) keeps the 18 characters of the
    // first line, newline included, and two of the second.
    const Case cases[] = {
        {"whole", list, "123456789", host::BundleFault::NONE, ""},
        {"one byte changed", list, "123456780", host::BundleFault::DAMAGED, ""},
        {"longer", list, "1234567890", host::BundleFault::DAMAGED, ""},
        {"cut short", list, "1234", host::BundleFault::CUT_SHORT, ""},
        {"list damaged", "cbf43926 9 digitz\n30aaa313\n", "123456789", host::BundleFault::DAMAGED,
         host::BUNDLE_LIST_NAME},
        {"list cut short", list.substr(0, 20), "123456789", host::BundleFault::DAMAGED,
         host::BUNDLE_LIST_NAME},
        {"no list", "", "123456780", host::BundleFault::NONE, ""},
    };
    for (const Case& c : cases) {
        ScratchFolder bundle;
        BundleFolder looking(bundle.path());
        if (!c.listed.empty()) testing_support::writeWholeFile(bundle / host::BUNDLE_LIST_NAME, c.listed);
        testing_support::writeWholeFile(bundle / "digits", c.digits);
        testing_support::writeWholeFile(bundle / "unlisted", "any bytes");

        host::BundleResourceFault fault = host::bundleResourceFault("digits");
        EXPECT_EQ(fault.fault, c.fault) << c.what;
        EXPECT_EQ(fault.file, c.blamed) << c.what;
        EXPECT_EQ(host::bundleResourcePath("digits").empty(), c.fault != host::BundleFault::NONE) << c.what;
        // A fault in the list itself, the case where a file is blamed, holds back even a file the
        // list does not name; a fault in digits alone leaves this one available.
        EXPECT_EQ(host::bundleResourcePath("unlisted").empty(), !c.blamed.empty()) << c.what;
    }
}
