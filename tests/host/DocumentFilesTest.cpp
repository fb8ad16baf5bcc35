/*
 * Checks where saved data lives: the folder chosen from the environment, its creation when
 * missing, and the paths made inside it. The tests steer the lookup through XDG_DATA_HOME and
 * HOME, both pointed into scratch folders or restored by a guard, so the user's own data folder
 * stays out of it.
 */
#include "DocumentFiles.h"

#include "support/ScratchFolder.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

using testing_support::ScratchFolder;

namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty means the variable was unset, which differs from set to an empty string; the
    // destructor unsets it again in that case.
    std::optional<std::string> old_;
};

bool isFolder(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

TEST(DocumentFiles, LiveInTheGameFolderOfTheDataHomeMadeWhenMissing) {
    ScratchFolder scratch;
    // The data home lies two levels below the scratch folder, so the missing parents have to be
    // made as well.
    std::string dataHome = scratch / "d\xC3\xA4ta home/nested";
    ScopedVariable xdg("XDG_DATA_HOME", dataHome.c_str());

    std::string documents = host::locateDocumentsDirectory();

    EXPECT_EQ(documents, dataHome + "/glorpland");
    EXPECT_TRUE(isFolder(documents));
}

TEST(DocumentFiles, FallBackToTheHomeDataFolderWhenTheDataHomeIsUnsetOrRelative) {
    ScratchFolder scratch;
    ScopedVariable home("HOME", scratch.path().c_str());
    for (const char* dataHome : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        // Lives for one round of the loop, so each value is undone before the next is set; null
        // unsets the variable.
        ScopedVariable xdg("XDG_DATA_HOME", dataHome);
        std::string documents = host::locateDocumentsDirectory();
        EXPECT_EQ(documents, scratch / ".local/share/glorpland") << (dataHome ? dataHome : "(unset)");
        EXPECT_TRUE(isFolder(documents));
    }
}

TEST(DocumentFiles, NameFilesDirectlyInsideTheChosenFolder) {
    ScratchFolder scratch;
    std::string chosen = scratch / "saves \xE2\x98\x85";
    host::useDocumentsDirectory(chosen);

    EXPECT_TRUE(isFolder(chosen));
    EXPECT_EQ(host::documentPath("game data.rs"), chosen + "/game data.rs");
    EXPECT_FALSE(host::isFile(host::documentPath("game data.rs")));
    testing_support::writeWholeFile(host::documentPath("game data.rs"), "x");
    EXPECT_TRUE(host::isFile(host::documentPath("game data.rs")));
    // The folder exists, yet isFile must say no: it tells files from folders and does not just
    // test for existence.
    EXPECT_FALSE(host::isFile(chosen));
    EXPECT_GT(host::documentsFreeSpace(), 0);
}
