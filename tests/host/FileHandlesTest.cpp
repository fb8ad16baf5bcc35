#include "FileHandles.h"

#include "support/ScratchFolder.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

using host::FileReader;
using host::FileWriter;
using testing_support::FileSizeLimit;
using testing_support::readWholeFile;
using testing_support::ScratchFolder;
using testing_support::writeWholeFile;

namespace {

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

    char buffer[100] = {};
    EXPECT_EQ(reader.read(buffer, 1), 1);
    EXPECT_EQ(reader.skip(1), 1);
    EXPECT_EQ(reader.read(buffer + 1, 99), 1);
    EXPECT_EQ(std::string(buffer, 2), "ac");
    EXPECT_EQ(reader.read(buffer, 10), 0);
    EXPECT_EQ(reader.skip(10), 0);
}

TEST(FileReader, OpensNeitherMissingFilesNorFolders) {
    ScratchFolder scratch;
    EXPECT_FALSE(FileReader(scratch / "missing").isOpen());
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
        FileWriter emptying(scratch / "f", FileWriter::Mode::Truncate);
        EXPECT_EQ(readWholeFile(scratch / "f"), "");
        EXPECT_TRUE(writeAll(emptying, "new"));
    }
    EXPECT_EQ(readWholeFile(scratch / "f"), "new");
}

TEST(FileWriter, ReportsAFileThatCannotBeOpened) {
    ScratchFolder scratch;
    FileWriter writer(scratch / "no such folder/f", FileWriter::Mode::Replace);
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writeAll(writer, "x"));
    EXPECT_FALSE(writer.commit());
}

TEST(FileWriter, ReplacesTheOldFileOnlyWhenCommitted) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    {
        FileWriter abandoned(scratch / "store", FileWriter::Mode::Replace);
        EXPECT_TRUE(writeAll(abandoned, "half"));
    }
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");

    FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
    EXPECT_TRUE(writeAll(replacing, "new"));
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
    EXPECT_TRUE(replacing.commit());
    EXPECT_EQ(readWholeFile(scratch / "store"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path()), {}), 1);
}

TEST(FileWriter, KeepsTheOldFileWholeWhenAWriteFailsPartWay) {
    ScratchFolder scratch;
    writeWholeFile(scratch / "store", "old");
    FileWriter replacing(scratch / "store", FileWriter::Mode::Replace);
    {
        FileSizeLimit diskFull(4);
        EXPECT_FALSE(writeAll(replacing, "longer than four"));
    }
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
        FileSizeLimit killed(4, true);
        writeAll(replacing, "longer than four");
        replacing.commit();
        std::exit(0);
    };
    EXPECT_EXIT(killedWhileWriting(), testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(readWholeFile(scratch / "store"), "old");
}
