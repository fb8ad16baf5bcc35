/*
 * Keeps numbered records in one file per store: a count byte, then for each record a two-byte
 * length and its bytes. No file stays open between calls; reads load the whole file, and changes
 * go through store, which reads it, alters the list and writes it all again. Record ids start at 1
 * and follow the order in the file. numRecords is a cached count, refreshed after a successful
 * write.
 */
#include "javax/microedition/rms/RecordStore.h"

#include "com/tallowmere/platform/io/File.h"
#include "com/tallowmere/platform/io/FileOutputStream.h"
#include "com/tallowmere/platform/io/FileSystem.h"
#include "java/lang/String.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace javax::microedition::rms {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using com::tallowmere::platform::io::File;
using com::tallowmere::platform::io::FileOutputStream;
using java::io::ByteArray;
using java::lang::String;

namespace {

constexpr const char16_t* STORE_SUFFIX = u".rs";
constexpr int COUNT_BYTES = 1;
constexpr int LENGTH_BYTES = 2;
// An id past every record the format can hold always adds one.
constexpr int PAST_LAST = RecordStore::MAX_RECORDS + 1;

Reference<File> storeFile(const Reference<String>& fileName) {
    return new File(fileName, false);
}

// The whole file, or nothing when it is missing or does not read back whole.
std::optional<ByteArray> readFile(const Reference<String>& fileName) {
    Reference<java::io::InputStream> in = storeFile(fileName)->read();
    if (!in) return std::nullopt;
    int size = in->available();
    ByteArray bytes = new Array<char>(size);
    // A short read counts as failure, while an empty file gives an empty array.
    if (size > 0 && in->read(bytes, 0, size) != size) return std::nullopt;
    return bytes;
}

int readLength(const ByteArray& bytes, int at) {
    // The high byte comes first: 0x01 0xF4 is 500. The unsigned casts stop 0xF4 from
    // sign-extending over the high byte. The result is signed, so 0x80 0x00 gives a negative
    // length, which readRecords refuses.
    return static_cast<short>(static_cast<unsigned char>(bytes[at]) << 8 |
                              static_cast<unsigned char>(bytes[at + 1]));
}

// Arrays of no elements have no storage at all.
void copyBytes(char* to, const ByteArray& from, int offset, int count) {
    if (count > 0) std::memcpy(to, from.data() + offset, count);
}

void putLength(ByteArray& bytes, int at, int length) {
    bytes[at] = static_cast<char>(length >> 8);
    bytes[at + 1] = static_cast<char>(length);
}

bool writeNewFile(const Reference<String>& fileName, const ByteArray& bytes) {
    Reference<FileOutputStream> out = storeFile(fileName)->replace();
    if (!out) return false;
    out->write(bytes, 0, bytes.length());
    // Success is judged by the commit, after the whole array has been handed over.
    return out->commit();
}

} // namespace

RecordStore::RecordStore(Reference<String> name, Reference<String> fileName, bool create, int numRecords)
    : name(name), fileName(fileName), create(create), numRecords(numRecords) {}

RecordStore::~RecordStore() {
    fileName = nullptr;
    name = nullptr;
}

Reference<RecordStore> RecordStore::openRecordStore(Reference<String> name, bool create) {
    Reference<String> fileName = name + Reference<String>(new String(STORE_SUFFIX));
    Reference<File> file = storeFile(fileName);
    if (!file->exists()) {
        // A missing store is made only on request and with space left; otherwise the caller gets
        // null.
        if (!create || com::tallowmere::platform::io::FileSystem::getFreeSpace() <= 0) return nullptr;
        ByteArray noRecords = new Array<char>(COUNT_BYTES);
        if (!writeNewFile(fileName, noRecords)) return nullptr;
    }
    if (!file->read()) return nullptr;
    Reference<RecordStore> store = new RecordStore(name, fileName, create, 0);
    // A damaged file still opens, with a count of 0.
    store->numRecords = static_cast<int>(store->readRecords().size());
    return store;
}

// A file that is cut short, or holds a negative count or length, holds no
// records: the next change writes it anew.
std::vector<RecordStore::Record> RecordStore::readRecords() {
    std::optional<ByteArray> file = readFile(fileName);
    if (!file || file->length() < COUNT_BYTES || (*file)[0] < 0) return {};
    const ByteArray& bytes = *file;
    std::vector<Record> records;
    int at = COUNT_BYTES;
    for (int index = 0; index < bytes[0]; ++index) {
        // Each length field and body is checked against the end before use. The bytes 02 00 01 41
        // 00 02 42 43 give a one-byte record at 3 and a two-byte record at 6.
        if (at + LENGTH_BYTES > bytes.length()) return {};
        int length = readLength(bytes, at);
        at += LENGTH_BYTES;
        if (length < 0 || at + length > bytes.length()) return {};
        // A record is the file's array with an offset and length; its bytes are not split out.
        records.push_back({bytes, at, length});
        at += length;
    }
    return records;
}

bool RecordStore::writeRecords(const std::vector<Record>& records) {
    // Records of 1 and 2 bytes need 1 + 3 + 4 = 8 bytes.
    int size = COUNT_BYTES;
    for (const Record& record : records) size += LENGTH_BYTES + record.length;
    ByteArray bytes = new Array<char>(size);
    bytes[0] = static_cast<char>(records.size());
    int at = COUNT_BYTES;
    for (const Record& record : records) {
        putLength(bytes, at, record.length);
        at += LENGTH_BYTES;
        copyBytes(bytes.data() + at, record.bytes, record.offset, record.length);
        at += record.length;
    }
    return writeNewFile(fileName, bytes);
}

// Makes the record number `id`, or the next one when `id` is past the last,
// and rewrites the file.
bool RecordStore::store(int id, Record record) {
    // Compared as room left, since offset + length may pass the int range.
    bool fits = record.bytes && record.offset >= 0 && record.length >= 0 &&
                record.length <= MAX_RECORD_LENGTH && record.length <= record.bytes.length() - record.offset;
    // Refusing here, before the file is read, leaves the store as it was.
    if (!fits) return false;
    std::vector<Record> records = readRecords();
    int count = static_cast<int>(records.size());
    // An id past the end takes the next free number: with 3 records, id 7 is stored as record 4.
    if (id > count) {
        if (count >= MAX_RECORDS) return false;
        records.push_back(record);
    } else if (id >= 1) {
        records[id - 1] = record;
    }
    // The cached count changes only once the write has succeeded.
    if (!writeRecords(records)) return false;
    numRecords = static_cast<int>(records.size());
    return true;
}

int RecordStore::getNumRecords() {
    return numRecords;
}

// An offset before the buffer is refused as an id before the first is.
int RecordStore::getRecord(int id, ByteArray buffer, int offset) {
    if (id < 1 || offset < 0) return 0;
    std::vector<Record> records = readRecords();
    if (id > static_cast<int>(records.size())) return 0;
    const Record& record = records[id - 1];
    // Only what fits is copied, but the full length is returned. An 8-byte record read into a
    // 10-byte buffer at offset 6 copies 4 bytes and answers 8. An offset past the buffer's end
    // copies nothing.
    int fitting = std::clamp(buffer.length() - offset, 0, record.length);
    copyBytes(buffer.data() + offset, record.bytes, record.offset, fitting);
    return record.length;
}

bool RecordStore::setRecord(int id, ByteArray data, int offset, int numBytes) {
    return store(id, {data, offset, numBytes});
}

int RecordStore::addRecord(ByteArray data, int offset, int numBytes) {
    // A new record goes last, so the updated count is its id.
    return store(PAST_LAST, {data, offset, numBytes}) ? numRecords : -1;
}

long long RecordStore::getSizeAvailable() {
    return com::tallowmere::platform::io::FileSystem::getFreeSpace();
}

// Changes are written as they are made, so nothing is left to save.
void RecordStore::closeRecordStore() {}

} // namespace javax::microedition::rms
