/*
 * Exercises files and their streams against real scratch folders that stand in for the read-only
 * bundle and the writable documents folder. The tests write content directly to disk and read it
 * back through the streams, or write through the streams and look at the disk, so both directions
 * are checked against something independent. They cover naming, missing files, mixed reads, files
 * that change while open, closing, and replacement that takes effect on commit.
 */
#include "com/tallowmere/platform/io/File.h"

#include "com/tallowmere/platform/io/FileInputStream.h"
#include "com/tallowmere/platform/io/FileOutputStream.h"
#include "java/lang/Class.h"
#include "java/lang/String.h"

#include "BundleFiles.h"
#include "DocumentFiles.h"

#include "support/RuntimeValues.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <gtest/gtest.h>

using com::tallowmere::memory::Reference;
using com::tallowmere::platform::io::File;
using com::tallowmere::platform::io::FileOutputStream;
using java::io::InputStream;
using java::io::OutputStream;
using testing_support::bytes;
using testing_support::readWholeFile;
using testing_support::ScratchFolder;
using testing_support::stringOf;
using testing_support::text;
using testing_support::writeWholeFile;

namespace {

class Files : public testing::Test {
protected:
    Files() {
        host::useBundleDirectory(bundle.path());
        host::useDocumentsDirectory(documents.path());
    }

    // The flag chooses the folder: true looks in the bundle, false in the documents folder.
    Reference<InputStream> resource(const char16_t* name) { return File(text(name), true).read(); }
    Reference<InputStream> document(const char16_t* name) { return File(text(name), false).read(); }

    ScratchFolder bundle;
    ScratchFolder documents;
};

// Makes a single read call rather than a loop, so the result is what one read of that size
// delivers. A null stream gives its own text, to keep it apart from an empty file, which gives an
// empty string.
std::string readAll(Reference<InputStream> in, int asked = 100000) {
    if (!in) return "(no stream)";
    java::io::ByteArray buffer = new com::tallowmere::memory::Array<char>(asked);
    return stringOf(buffer, in->read(buffer, 0, asked));
}

} // namespace

TEST_F(Files, ResourcesAreNamedWithOrWithoutOneLeadingSlash) {
    writeWholeFile(bundle / "db", "tables");
    EXPECT_EQ(readAll(resource(u"/db")), "tables");
    EXPECT_EQ(readAll(resource(u"db")), "tables");
    // Exactly one slash is removed, so the second one stays part of the name.
    EXPECT_TRUE(File(text(u"//db"), true).name->equals(u"/db"));

    Reference<java::lang::Class> finder = text(u"any object")->getClass();
    EXPECT_EQ(readAll(finder->getResourceAsStream(text(u"/db"))), "tables");
    EXPECT_EQ(readAll(finder->getResourceAsStream(u"/db")), "tables");
}

TEST_F(Files, ThatAreMissingGiveNoStream) {
    Reference<java::lang::Class> finder = text(u"any object")->getClass();
    EXPECT_FALSE(resource(u"/missing.png"));
    EXPECT_FALSE(finder->getResourceAsStream(text(u"/missing.png")));
    EXPECT_FALSE(finder->getResourceAsStream(text(u"missing.png"), false));
    EXPECT_FALSE(finder->getResourceAsStream(u"/missing.png"));
    // A bundle file gives no output stream. The next two lines show that a missing parent folder
    // is not created on the way.
    EXPECT_FALSE(File(text(u"db"), true).write(false));
    EXPECT_FALSE(File(text(u"no such folder/f"), false).write(false));
    EXPECT_FALSE(File(text(u"no such folder/f"), false).replace());
}

TEST_F(Files, KeepPathsTheSystemGaveThemEvenWhenTheyAreNotUtf8) {
    // The bytes FF and C3 before a space are not valid UTF-8, so the path works only if it is
    // passed on byte for byte.
    std::string folder = bundle / "odd \xFF\xC3 name";
    std::filesystem::create_directory(folder);
    host::useBundleDirectory(folder);
    writeWholeFile(folder + "/db", "tables");
    EXPECT_EQ(readAll(resource(u"db")), "tables");
}

TEST_F(Files, InTheDocumentsFolderAreMadeByWritingAndNamedInAnyLetters) {
    // The last character before the extension is a surrogate pair in UTF-16 and must become one
    // four-byte sequence on disk, F0 9F 98 80, not two separate ones.
    const char16_t* name = u"sp\u00E4ter gespeichert \u2605\U0001F600.rs";
    EXPECT_FALSE(document(name));
    {
        // The block ends the stream's life before the file is read back from disk.
        Reference<OutputStream> out = File(text(name), false).write(false);
        ASSERT_TRUE(out);
        out->write('A');
        // Offset 1 and length 2 pick BC out of the four bytes.
        out->write(bytes("xBCx"), 1, 2);
    }
    EXPECT_EQ(readWholeFile(documents / "sp\xC3\xA4ter gespeichert \xE2\x98\x85\xF0\x9F\x98\x80.rs"), "ABC");
    {
        // True appends, so DE lands behind the ABC already there.
        Reference<OutputStream> out = File(text(name), false).write(true);
        out->write(bytes("DE"));
    }
    EXPECT_EQ(readAll(document(name)), "ABCDE");
}

TEST_F(Files, ReadOutInFileOrderWhicheverReadsAreMixed) {
    std::string content;
    // The values repeat only after 256 bytes, as 7 is odd, so a read that lands a little off gives
    // different bytes.
    for (int index = 0; index < 3000; ++index) content += static_cast<char>(index * 7);
    writeWholeFile(documents / "long", content);
    Reference<InputStream> in = document(u"long");
    EXPECT_EQ(in->available(), 3000);

    std::string got(1, static_cast<char>(in->read()));
    got += readAll(in, 1500);
    EXPECT_EQ(in->skip(10), 10);
    // One byte and then 1500 were read and 10 skipped, which puts the stream at 1511; the rest
    // follows from 1512. A single read gives 0 to 255, which leaves -1 free for the end.
    EXPECT_EQ(in->read(), static_cast<unsigned char>(content[1511]));
    got += readAll(in);

    EXPECT_EQ(got, content.substr(0, 1501) + content.substr(1512));
    EXPECT_EQ(in->available(), 0);
    EXPECT_EQ(in->read(), -1);
    EXPECT_EQ(readAll(in), "");
    EXPECT_EQ(in->skip(10), 0);
}

TEST_F(Files, EndWithoutPaddingWhenShort) {
    writeWholeFile(documents / "empty", "");
    writeWholeFile(documents / "small", "abcd");
    EXPECT_EQ(readAll(document(u"empty")), "");
    EXPECT_EQ(document(u"empty")->read(), -1);
    Reference<InputStream> small = document(u"small");
    EXPECT_EQ(small->read(), 'a');
    // One of four bytes is consumed, so a skip of 10 reports the 3 it could really pass.
    EXPECT_EQ(small->skip(10), 3);
    EXPECT_EQ(small->available(), 0);
}

TEST_F(Files, ThatShrinkWhileOpenDeliverAndCountOnlyWhatIsThere) {
    writeWholeFile(documents / "shrinking", std::string(5000, 'x'));
    Reference<InputStream> bulk = document(u"shrinking");
    Reference<InputStream> single = document(u"shrinking");
    Reference<InputStream> skipping = document(u"shrinking");
    // All three streams were opened at 5000 bytes, so a length remembered from then is now wrong.
    // Bulk reads, single reads and skips each get their own stream, because each must notice the
    // new end by itself.
    writeWholeFile(documents / "shrinking", "abc");

    EXPECT_EQ(readAll(bulk, 5000), "abc");
    EXPECT_EQ(bulk->available(), 0);
    EXPECT_EQ(single->read(), 'a');
    EXPECT_EQ(readAll(single, 10), "bc");
    EXPECT_EQ(single->read(), -1);
    EXPECT_EQ(skipping->skip(5000), 3);
    EXPECT_EQ(skipping->available(), 0);
}

TEST_F(Files, CloseOnceHoweverOftenClosed) {
    writeWholeFile(documents / "f", "abc");
    Reference<InputStream> in = document(u"f");
    in->close();
    in->close();
    EXPECT_EQ(in->read(), -1);
    // Opened for appending, so abc survives the opening, and a byte written after the close would
    // show up behind it.
    Reference<OutputStream> out = File(text(u"f"), false).write(true);
    out->close();
    out->close();
    out->write('z');
    EXPECT_EQ(readWholeFile(documents / "f"), "abc");
}

TEST_F(Files, ReplacedTakeTheOldPlaceOnlyWhenWholeAndCommitted) {
    writeWholeFile(documents / "store.rs", "old");
    File store(text(u"store.rs"), false);
    {
        // Let go without a commit, the half-written content never reaches the old file.
        Reference<FileOutputStream> dropped = store.replace();
        dropped->write(bytes("half"));
    }
    EXPECT_EQ(readWholeFile(documents / "store.rs"), "old");
    {
        Reference<FileOutputStream> failing = store.replace();
        // Two bytes fit, the eight of the text do not, and the commit must report that failed
        // write. Declared after the stream, the limit is lifted before the stream is released.
        testing_support::FileSizeLimit diskFull(2);
        failing->write(bytes("too long"));
        EXPECT_FALSE(failing->commit());
    }
    EXPECT_EQ(readWholeFile(documents / "store.rs"), "old");
    Reference<FileOutputStream> replacing = store.replace();
    replacing->write(bytes("new"));
    EXPECT_TRUE(replacing->commit());
    EXPECT_EQ(readWholeFile(documents / "store.rs"), "new");
}
