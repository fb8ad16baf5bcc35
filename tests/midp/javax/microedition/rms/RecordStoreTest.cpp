/*
 * Checks the record store by the exact bytes of its file and by how it copes with damaged files,
 * bad ranges, failed writes and a kill during a save. The file holds one count byte, then for each
 * record a big-endian 16-bit length and the bytes. Changes reach the file at once, without a
 * close, so tests compare storeFile after a call or open the store a second time. Each test has
 * its own documents folder and uses the one store name that open gives.
 */
#include "javax/microedition/rms/RecordStore.h"

#include "java/lang/String.h"

#include "DocumentFiles.h"

#include "support/RuntimeValues.h"
#include "support/ScratchFolder.h"

#include <csignal>
#include <gtest/gtest.h>

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using java::io::ByteArray;
using javax::microedition::rms::RecordStore;
using testing_support::bytes;
using testing_support::readWholeFile;
using testing_support::ScratchFolder;
using testing_support::stringOf;
using testing_support::text;
using testing_support::writeWholeFile;

namespace {

// Steps of 31 repeat only after 256 bytes, so a shifted or cut copy doesn't match. Seed 1 gives 1,
// 32, 63 and so on.
std::string pattern(int length, int seed) {
    std::string out;
    for (int index = 0; index < length; ++index) out += static_cast<char>(index * 31 + seed);
    return out;
}

// 794 is 0x031A and becomes 03 1A. The list of characters keeps zero bytes, which a C string would
// end at.
std::string bigEndian16(int value) {
    return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

class RecordStores : public testing::Test {
protected:
    RecordStores() { host::useDocumentsDirectory(documents.path()); }

    Reference<RecordStore> open(bool create = true) {
        return RecordStore::openRecordStore(text(u"Glorp gd"), create);
    }
    std::string storeFile() { return readWholeFile(documents / "Glorp gd.rs"); }
    void putStoreFile(const std::string& content) { writeWholeFile(documents / "Glorp gd.rs", content); }

    std::string record(RecordStore& store, int id) {
        // Longer than the longest record, since getRecord returns the full length even if it
        // copies less. An id without a record gives an empty string.
        ByteArray buffer = new Array<char>(40000);
        return stringOf(buffer, store.getRecord(id, buffer, 0));
    }

    ScratchFolder documents;
};

} // namespace

TEST_F(RecordStores, AreMadeOnlyWhenAllowed) {
    EXPECT_FALSE(open(false));
    EXPECT_FALSE(host::isFile(documents / "Glorp gd.rs"));

    Reference<RecordStore> store = open(true);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getNumRecords(), 0);
    EXPECT_EQ(storeFile(), std::string(1, '\0'));
    EXPECT_TRUE(open(false));
    EXPECT_GT(store->getSizeAvailable(), 0);
}

TEST_F(RecordStores, ThatCannotBeMadeAreReported) {
    writeWholeFile(documents / "a file", "");
    // A folder can't be made below a plain file, whatever the user's rights.
    host::useDocumentsDirectory(documents / "a file/saves");
    EXPECT_FALSE(open(true));
}

TEST_F(RecordStores, KeepRecordsInTheirFileFormat) {
    Reference<RecordStore> store = open();
    std::string options = pattern(794, 1);
    EXPECT_EQ(store->addRecord(bytes(options), 0, 794), 1);
    EXPECT_EQ(storeFile(), "\x01" + bigEndian16(794) + options);

    std::string progress = pattern(2030, 2);
    // Takes bytes 2 to 2029 of progress, hence the substr(2) below. The record grows from 794
    // bytes to 2028 and keeps its id.
    EXPECT_TRUE(store->setRecord(1, bytes(progress), 2, 2028));
    EXPECT_EQ(storeFile(), "\x01" + bigEndian16(2028) + progress.substr(2));
    EXPECT_EQ(store->getNumRecords(), 1);

    store->closeRecordStore();
    EXPECT_EQ(store->addRecord(bytes(""), 0, 0), 2);
    EXPECT_EQ(storeFile(), "\x02" + bigEndian16(2028) + progress.substr(2) + bigEndian16(0));
    EXPECT_EQ(open(false)->getNumRecords(), 2);
}

TEST_F(RecordStores, AppendForAnIdPastTheLast) {
    Reference<RecordStore> store = open();
    store->addRecord(bytes("one"), 0, 3);
    store->addRecord(bytes("two"), 0, 3);
    EXPECT_TRUE(store->setRecord(5, bytes("three"), 0, 5));
    EXPECT_EQ(store->getNumRecords(), 3);
    EXPECT_EQ(record(*store, 3), "three");
}

// Two objects on one store: neither's append overwrites a record the other
// added since it was opened.
TEST_F(RecordStores, AppendAfterTheRecordsTheFileHolds) {
    Reference<RecordStore> early = open();
    Reference<RecordStore> late = open();
    EXPECT_EQ(late->addRecord(bytes("late"), 0, 4), 1);
    // This object was opened on an empty store, yet its record gets id 2, because the append goes
    // by what the file holds now.
    EXPECT_EQ(early->addRecord(bytes("early"), 0, 5), 2);
    Reference<RecordStore> reopened = open(false);
    EXPECT_EQ(reopened->getNumRecords(), 2);
    EXPECT_EQ(record(*reopened, 1), "late");
    EXPECT_EQ(record(*reopened, 2), "early");
}

TEST_F(RecordStores, GiveEachRecordByIdAndWhatFitsOfIt) {
    Reference<RecordStore> store = open();
    store->addRecord(bytes("first"), 0, 5);
    store->addRecord(bytes("second"), 0, 6);

    EXPECT_EQ(record(*store, 2), "second");
    EXPECT_EQ(record(*store, 1), "first");
    EXPECT_EQ(record(*store, 0), "");
    EXPECT_EQ(record(*store, 3), "");

    ByteArray small = bytes("........");
    // From offset 4 there is room for 4 of the 6 bytes. The result is the full length, so a caller
    // can tell that the record was cut.
    EXPECT_EQ(store->getRecord(2, small, 4), 6);
    EXPECT_EQ(stringOf(small, 8), "....seco");
}

TEST_F(RecordStores, ThatAreDamagedOpenEmptyAndAreReplacedByTheNextSave) {
    // Counts and lengths are signed, so 0x80 and 0x8000 read as negative. The file whose count is
    // too high has a whole first record, yet nothing of it is kept: a store opens with all its
    // records or with none.
    struct Case {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty file", ""},
        {"count past the records", "\x02" + bigEndian16(3) + "abc"},
        {"length cut", "\x01" + std::string(1, '\0')},
        {"bytes cut", "\x01" + bigEndian16(10) + "abc"},
        {"negative count", "\x80" + bigEndian16(3) + "abc"},
        {"negative length", "\x01" + bigEndian16(0x8000) + "abc"},
    };
    for (const Case& damaged : cases) {
        putStoreFile(damaged.file);
        Reference<RecordStore> store = open(false);
        ASSERT_TRUE(store) << damaged.what;
        EXPECT_EQ(store->getNumRecords(), 0) << damaged.what;
        EXPECT_EQ(record(*store, 1), "") << damaged.what;

        EXPECT_EQ(store->addRecord(bytes("saved"), 0, 5), 1) << damaged.what;
        EXPECT_EQ(storeFile(), "\x01" + bigEndian16(5) + "saved") << damaged.what;
    }
}

TEST_F(RecordStores, ThatVanishGiveNoRecordsAndAreWrittenAnew) {
    Reference<RecordStore> store = open();
    store->addRecord(bytes("kept"), 0, 4);
    std::remove((documents / "Glorp gd.rs").c_str());
    // The record is read from the file and not from memory, so even the object that added it finds
    // nothing. Id 1 is then past the last, which makes the setRecord below an append.
    EXPECT_EQ(record(*store, 1), "");
    EXPECT_TRUE(store->setRecord(1, bytes("again"), 0, 5));
    EXPECT_EQ(record(*store, 1), "again");
}

TEST_F(RecordStores, RefuseWhatTheFormatCannotHold) {
    Reference<RecordStore> store = open();
    ByteArray tooLong = new Array<char>(RecordStore::MAX_RECORD_LENGTH + 1);
    EXPECT_EQ(store->addRecord(tooLong, 0, RecordStore::MAX_RECORD_LENGTH + 1), -1);
    EXPECT_EQ(store->addRecord(bytes("ab"), 1, 2), -1);
    EXPECT_EQ(storeFile(), std::string(1, '\0'));

    EXPECT_EQ(store->addRecord(tooLong, 0, RecordStore::MAX_RECORD_LENGTH), 1);
    EXPECT_EQ(record(*store, 1).size(), size_t{RecordStore::MAX_RECORD_LENGTH});
    // Shrinks the longest record so that the many saves below write a small file.
    store->setRecord(1, bytes("r"), 0, 1);
    for (int id = 2; id <= RecordStore::MAX_RECORDS; ++id) store->addRecord(bytes("r"), 0, 1);
    EXPECT_EQ(store->getNumRecords(), RecordStore::MAX_RECORDS);
    EXPECT_EQ(store->addRecord(bytes("r"), 0, 1), -1);
    EXPECT_FALSE(store->setRecord(RecordStore::MAX_RECORDS + 1, bytes("r"), 0, 1));
    EXPECT_EQ(open(false)->getNumRecords(), RecordStore::MAX_RECORDS);
}

// Ranges are judged without overflow: an offset near the top of the int
// range plus a length must not wrap round to pass, and a read never lands
// before its buffer.
TEST_F(RecordStores, RefuseRangesOutsideTheirArray) {
    Reference<RecordStore> store = open();
    ASSERT_EQ(store->addRecord(bytes("kept"), 0, 4), 1);
    // Measured against 4 bytes: 3 + 2 ends one byte too far, and 0x7FFFFFF0 + 100 exceeds the
    // largest int by 85.
    const struct { int offset, length; } outside[] = {{0x7FFFFFF0, 100}, {0x7FFFFFFF, 1}, {-1, 2}, {3, 2}};
    for (const auto& range : outside) {
        EXPECT_EQ(store->addRecord(bytes("abcd"), range.offset, range.length), -1) << range.offset;
        EXPECT_FALSE(store->setRecord(1, bytes("abcd"), range.offset, range.length)) << range.offset;
    }
    EXPECT_EQ(storeFile(), "\x01" + bigEndian16(4) + "kept");

    ByteArray buffer = bytes("........");
    EXPECT_EQ(store->getRecord(1, buffer, -2), 0);
    EXPECT_EQ(stringOf(buffer, 8), "........");
    // Offset 8, the very end, is allowed: the length 4 is returned and nothing is copied, while a
    // negative offset gives 0.
    EXPECT_EQ(store->getRecord(1, buffer, 8), 4) << "past the end nothing fits";
    EXPECT_EQ(stringOf(buffer, 8), "........");
}

TEST_F(RecordStores, KeepTheOldRecordWhenASaveFailsPartWay) {
    Reference<RecordStore> store = open();
    store->addRecord(bytes("old progress"), 0, 12);
    std::string before = storeFile();
    {
        // The new file needs 1 + 2 + 2028 = 2031 bytes and may have 8, so the write stops part
        // way. The block ends the limit before the file is checked.
        testing_support::FileSizeLimit diskFull(8);
        EXPECT_FALSE(store->setRecord(1, bytes(pattern(2028, 3)), 0, 2028));
        EXPECT_EQ(store->addRecord(bytes(pattern(2028, 3)), 0, 2028), -1);
    }
    EXPECT_EQ(store->getNumRecords(), 1);
    EXPECT_EQ(storeFile(), before);
    EXPECT_EQ(record(*open(false), 1), "old progress");
}

TEST_F(RecordStores, KeepTheOldRecordWhenTheGameIsKilledDuringASave) {
    Reference<RecordStore> store = open();
    store->addRecord(bytes("old progress"), 0, 12);
    // Runs in a child process, and the parent then opens the file the child left. With true,
    // passing the limit kills by SIGXFSZ instead of failing the write; a save that got through
    // would reach exit(0) and fail the test.
    auto killedWhileSaving = [&] {
        testing_support::FileSizeLimit killed(8, true);
        store->setRecord(1, bytes(pattern(2028, 3)), 0, 2028);
        std::exit(0);
    };
    EXPECT_EXIT(killedWhileSaving(), testing::KilledBySignal(SIGXFSZ), "");
    Reference<RecordStore> reopened = open(false);
    EXPECT_EQ(reopened->getNumRecords(), 1);
    EXPECT_EQ(record(*reopened, 1), "old progress");
}

TEST_F(RecordStores, SurviveEveryFlippedBitOfTheirFile) {
    std::string whole = "\x02" + bigEndian16(3) + "abc" + bigEndian16(2) + "de";
    for (size_t bit = 0; bit < whole.size() * 8; ++bit) {
        std::string flipped = whole;
        // Bit 10, for example, is value 4 in byte 1, the high byte of the first length.
        flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
        putStoreFile(flipped);
        Reference<RecordStore> store = open(false);
        ASSERT_TRUE(store);
        int count = store->getNumRecords();
        // The flipped file may still be valid with other contents, so what is read is not
        // compared; the calls only have to return, also for the id past the last.
        for (int id = 1; id <= count + 1; ++id) record(*store, id);
        // Replaces record 1, or adds it if the store opened empty.
        ASSERT_TRUE(store->setRecord(1, bytes("fresh"), 0, 5)) << bit;
        EXPECT_EQ(record(*open(false), 1), "fresh") << bit;
    }
}
