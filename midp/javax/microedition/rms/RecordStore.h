#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/io/InputStream.h"
#include "java/lang/Object.h"

#include <vector>

namespace javax::microedition::rms {

// Numbered records kept in one file of the documents folder, named after the
// store with ".rs". No file stays open between calls: each call reads the
// file, and each change writes it anew, the old file staying whole until the
// new one is complete.
class RecordStore : public java::lang::Object {
public:
    // Null when the store does not exist and may not be made, or cannot be.
    static com::tallowmere::memory::Reference<RecordStore>
    openRecordStore(com::tallowmere::memory::Reference<java::lang::String> name, bool create);

    RecordStore(com::tallowmere::memory::Reference<java::lang::String> name,
                com::tallowmere::memory::Reference<java::lang::String> fileName, bool create, int numRecords);
    ~RecordStore() override;

    int getNumRecords();
    // Copies what fits of record `id` into `buffer` from `offset` and returns
    // the record's whole length; 0 when there is no such record.
    int getRecord(int id, java::io::ByteArray buffer, int offset);
    // Makes the bytes record `id`, or the next record when `id` is past the
    // last. False when the file could not be rewritten or cannot hold the
    // record; the store is then as it was.
    bool setRecord(int id, java::io::ByteArray data, int offset, int numBytes);
    // The new record's id, or -1 when it could not be added.
    int addRecord(java::io::ByteArray data, int offset, int numBytes);
    long long getSizeAvailable();
    void closeRecordStore();

    // The file format's limits: a signed count byte and signed 16-bit lengths.
    static constexpr int MAX_RECORDS = 127;
    static constexpr int MAX_RECORD_LENGTH = 32767;

    com::tallowmere::memory::Reference<java::lang::String> name;
    com::tallowmere::memory::Reference<java::lang::String> fileName;
    bool create = false;
    int numRecords = 0;

private:
    struct Record {
        java::io::ByteArray bytes;
        int offset = 0;
        int length = 0;
    };

    std::vector<Record> readRecords();
    bool writeRecords(const std::vector<Record>& records);
    bool store(int id, Record record);
};

} // namespace javax::microedition::rms
