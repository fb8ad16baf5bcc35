/*
 * Exercises file reading, appending, truncating and replacing on real files, in a scratch folder
 * that each test makes for itself. The tests of replacement share a pattern: "old" is put under
 * the final name, new text goes through a writer, and the final name is read again before or after
 * commit(). Until commit() succeeds, that name must go on giving the old text. Several tests end
 * by counting the folder's entries, so that a temporary left behind shows as one entry too many.
 */
#include "FileHandles.h"

#include "support/ScratchFolder.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using host::FileReader;
using host::FileWriter;
using testing_support::FileSizeLimit;
using testing_support::readWholeFile;
using testing_support::ScratchFolder;
using testing_support::writeWholeFile;

namespace {

// Passes the length along with the bytes, so a zero byte within the string would be written like
// any other. The result is the writer's own verdict.
bool writeAll(FileWriter& writer, const std::string& bytes) {
    return writer.write(bytes.data(), bytes.size());
}

} // namespace

TEST(FileReader, DeliversWhatTheFileHoldsAndNoMore) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "three bytes", "abc");
    FileReader reader(scratch / "three bytes");
    ASSERT_TRUE(reader.isOpen());
    EXPECT_EQ(reader.size(), 3);

    // One byte is read, one skipped, and a request for 99 gets the single byte left, so "a" and
    // "c" end up side by side.
    char buffer[100] = {};
    EXPECT_EQ(reader.read(buffer, 1), 1);
    EXPECT_EQ(reader.skip(1), 1);
    EXPECT_EQ(reader.read(buffer + 1, 99), 1);
    EXPECT_EQ(std::string(buffer, 2), "ac");
    // At the end of the file both calls return 0, neither an error value nor the amount asked for.
    EXPECT_EQ(reader.read(buffer, 10), 0);
    EXPECT_EQ(reader.skip(10), 0);
}

TEST(FileReader, OpensNeitherMissingFilesNorFolders) {
    ScratchFolder scratch;
    EXPECT_FALSE(FileReader(scratch / "missing").isOpen());
    // On POSIX systems a folder can be opened for reading, so a successful open alone does not
    // show that there is a file to read.
    EXPECT_FALSE(FileReader(scratch.path()).isOpen());
}

TEST(FileWriter, EmptiesOrAppendsAsAsked) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "f", "old");
    {
        FileWriter appending(scratch / "f", FileWriter::Mode::Append);
        EXPECT_TRUE(writeAll(appending, "+more"));
        EXPECT_TRUE(appending.commit());
    }
    EXPECT_EQ(readWholeFile(scratch / "f"), "old+more");
    {
        // There is no commit() in this block: in this mode the text must be in the file once the
        // writer is gone.
        FileWriter emptying(scratch / "f", FileWriter::Mode::Truncate);
        // The old text goes as soon as the writer is opened, before anything is written.
        EXPECT_EQ(readWholeFile(scratch / "f"), "");
        EXPECT_TRUE(writeAll(emptying, "new"));
    }
    EXPECT_EQ(readWholeFile(scratch / "f"), "new");
}

TEST(FileWriter, ReportsAFileThatCannotBeOpened) {
    ScratchFolder scratch;
    // The parent folder does not exist. Writing and committing must then return false, so a caller
    // who looks only at the result of commit() still learns of the failure.
    FileWriter writer(scratch / "no such folder/f", FileWriter::Mode::Replace);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writeAll(writer, "x"));
    EXPECT_FALSE(writer.commit());
}

TEST(FileWriter, ReplacesTheOldFileOnlyWhenCommitted) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    {
        // This writer is destroyed without commit(), so its text must be dropped and the store
        // left alone.
        FileWriter abandoned(scratch / "store", FileWriter::Mode::Replace);
        EXPECT_TRUE(writeAll(abandoned, "half"));
    }
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");

    FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
    EXPECT_TRUE(writeAll(replacing, "new"));
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
    EXPECT_TRUE(replacing.commit());
    EXPECT_EQ(readWholeFile(scratch / "store"), "new");
    // The empty braces make an end iterator, so the distance is the number of entries. Only the
    // store may be left, with no temporary from the abandoned writer or the committed one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}

TEST(FileWriter, KeepsTheOldFileWholeWhenAWriteFailsPartWay) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
    {
        // The text has 16 bytes and the limit is 4, so the write can get only part of the way.
        FileSizeLimit diskFull(4);
        EXPECT_FALSE(writeAll(replacing, "longer than four"));
    }
    // A failure sticks: even one more byte is refused, and so is the commit, because a file with a
    // piece missing must not take the old one's place.
    EXPECT_FALSE(writeAll(replacing, "!"));
    EXPECT_FALSE(replacing.commit());
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}

TEST(FileWriter, KeepsTheOldFileWholeWhenTheProgramIsKilledPartWay) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    auto killedWhileWriting = [&] {
        FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
        // Here going past the limit is to end the process by SIGXFSZ, where the test above has the
        // write return false.
        FileSizeLimit killed(4, true);
        writeAll(replacing, "longer than four");
        replacing.commit();
        // Reached only if no signal came. A normal exit does not match KilledBySignal, so the test
        // then fails.
        std::exit(0);
    };
    EXPECT_EXIT(killedWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    // The entries are not counted here, since a killed process gets no chance to remove its
    // temporary.
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
}

// What a player or another program may have left beside the store, a link
// or a pipe named like a temporary: a save goes neither through it nor into
// it, and leaves it as it was.
TEST(FileWriter, ReplacesTheFileWhateverStandsBesideIt) {
    namespace fs = std::filesystem;
    {
        ScratchFolder scratch;
        writeWholeFile(scratch / "store", "old");
        writeWholeFile(scratch / "the player's own", "mine");
        // A writer that simply opened this name for writing would follow the link and overwrite
        // the player's file.
        fs::create_symlink(scratch / "the player's own", scratch / "store.new");
        FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
        EXPECT_TRUE(writeAll(replacing, "new"));
        EXPECT_EQ(readWholeFile(scratch / "store"), "old");
        EXPECT_TRUE(replacing.commit());
        EXPECT_EQ(readWholeFile(scratch / "store"), "new");
        // Had the link itself been renamed over the store, reading the store would still give
        // "new"; only this check and the next tell the difference.
        EXPECT_FALSE(fs::is_symlink(scratch / "store"));
        EXPECT_EQ(readWholeFile(scratch / "the player's own"), "mine");
        // With an error code read_symlink() does not throw, so a missing link shows up as a failed
        // comparison.
        std::error_code noLink;
        EXPECT_EQ(fs::read_symlink(scratch / "store.new", noLink), scratch / "the player's own");
        // The store, the player's file and the link.
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 3);
    }
    {
        ScratchFolder scratch;
        writeWholeFile(scratch / "store", "old");
        ASSERT_EQ(mkfifo((scratch / "store.new").c_str(), 0600), 0);
        // Held open for reading, so that a writer opening the pipe is let in
        // at once instead of waiting for a reader.
        int reader = open((scratch / "store.new").c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
        EXPECT_TRUE(writeAll(replacing, "new"));
        EXPECT_EQ(readWholeFile(scratch / "store"), "old");
        EXPECT_TRUE(replacing.commit());
        EXPECT_EQ(readWholeFile(scratch / "store"), "new");
        EXPECT_TRUE(fs::is_fifo(scratch / "store.new"));
        EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 2);
        char sent = 0;
        // With O_NONBLOCK, read() gives 0 when no writer has the pipe open and -1 when one has but
        // nothing was sent. A result of 1 would mean that a byte of the save went in.
        EXPECT_LE(read(reader, &sent, 1), 0) << "nothing went into the pipe";
        close(reader);
    }
}

// Two programs saving at once each write a file of their own: the store is
// the one or the other whole, and neither leaves a temporary behind.
TEST(FileWriter, TwoSavesAtOnceEachPutAWholeFileInPlace) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    // Both writers are open on the same target at once. With one temporary name between them,
    // their texts would mix.
    FileWriter first(scratch / "store", FileWriter::Mode::Replace);
    FileWriter second(scratch / "store", FileWriter::Mode::Replace);
    EXPECT_TRUE(writeAll(first, "the first save"));
    EXPECT_TRUE(writeAll(second, "the second"));
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(readWholeFile(scratch / "store"), "the first save");
    // The later commit wins. Its text is shorter, 10 bytes against 14, so a tail left over from
    // the first save would be noticed.
    EXPECT_TRUE(second.commit());
    EXPECT_EQ(readWholeFile(scratch / "store"), "the second");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}
