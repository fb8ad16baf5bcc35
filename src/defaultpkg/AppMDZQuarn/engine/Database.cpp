/*
 * Loads tables of fixed-width columns from resource files and reads single cells out of them.
 * _initializeDatabase takes the table layout from the metadata file and then loads the framework
 * tables; _loadDatabaseTables with a group mask later loads or drops game tables. All files pass
 * through the shared Resources::resourceBuffer, so what is needed must be copied out before the
 * next load. Group tests read the RESOURCE_GROUPS table, which has to be loaded before them.
 */
#include "defaultpkg/AppMDZQuarn/engine/Database.h"

#include "defaultpkg/AppMDZQuarn/engine/RequiredResources.h"
#include "defaultpkg/Constants.h"

namespace defaultpkg::quarn {

namespace {

constexpr int METADATA_TABLE_COUNTS = 3; // framework count, then game count
constexpr int METADATA_SCHEMA = 5;
constexpr int TABLE_FILE_BLOCKS = 4;
constexpr int BLOCK_LENGTH_BYTES = 2;

// The mask keeps a byte of 0x80 or more from widening to a negative int: 0xC8 yields 200.
int unsignedByte(const ArrayReference<byte>& bytes, int at) {
    return bytes[at] & 0xFF;
}

// The high byte comes first: 0x01, 0x2C yields 300.
int unsignedShort(const ArrayReference<byte>& bytes, int at) {
    return (unsignedByte(bytes, at) << 8) | unsignedByte(bytes, at + 1);
}

// The bytes a table's columns take together.
int tableBytes(const ArrayReference<byte>& widths, int rows) {
    int sum = 0;
    for (int f = 0; f < widths.length(); ++f) sum += unsignedByte(widths, f) * rows;
    return sum;
}

// Whether the blocks of tables first to end fill the file's `length` bytes
// read into the buffer exactly, as the packer lays them out.
bool blocksFillFile(int first, int end, int length) {
    // Blocks of 10 and 20 bytes move the position from 4 to 16 and then to 38, so only a file of
    // 38 bytes passes.
    int at = TABLE_FILE_BLOCKS;
    for (int t = first; t < end; ++t) {
        if (at + BLOCK_LENGTH_BYTES > length) return false;
        at += BLOCK_LENGTH_BYTES + unsignedShort(Resources::resourceBuffer, at);
    }
    return at == length;
}

} // namespace

void Database::startDatabase() {
    _DATABASE_RESOURCE_NAME = text(u"/db");
    _DATABASE_GAME_RESOURCE_NAME = text(u"/dbgame");
    _DATABASE_METADATA_NAME = text(u"/dbmeta");
}

void Database::_initializeDatabase() {
    // A reference to the static handle, not a copy, so it still names the right array if a load
    // replaces the buffer.
    const ArrayReference<byte>& buffer = Resources::resourceBuffer;
    int length = loadRequiredResource(_DATABASE_METADATA_NAME);
    auto need = [&](int end) {
        if (end > length) endForBrokenResource(_DATABASE_METADATA_NAME, CUT_SHORT);
    };
    need(METADATA_SCHEMA);
    _dbTableCount = unsignedByte(buffer, METADATA_TABLE_COUNTS);
    _dbTableGameCount = unsignedByte(buffer, METADATA_TABLE_COUNTS + 1);
    int tables = _dbTableCount + _dbTableGameCount;
    _dbFieldLengths = newArray<ArrayReference<byte>>(tables);
    _dbRowCounts = newArray<short>(tables);
    _dbResourceGroups = newArray<byte>(tables);
    _dbTables = newArray<ArrayReference<byte>>(tables);

    // Each table's entry is a field count, one width byte per field and a two-byte row count, so
    // three fields take 6 bytes. The group bytes of all tables follow the last entry.
    int at = METADATA_SCHEMA;
    for (int t = 0; t < tables; ++t) {
        need(at + 1);
        int fields = unsignedByte(buffer, at++);
        need(at + fields + 2);
        _dbFieldLengths[t] = newArray<byte>(fields);
        for (int f = 0; f < fields; ++f) _dbFieldLengths[t][f] = buffer[at++];
        _dbRowCounts[t] = static_cast<short>(unsignedShort(buffer, at));
        at += 2;
    }
    need(at + tables);
    for (int t = 0; t < tables; ++t) _dbResourceGroups[t] = buffer[at + t];
    // Null picks the framework tables. This has to come last, since it relies on the layout arrays
    // and reuses the buffer that held the metadata.
    _loadDatabaseTables(nullptr);
}

bool Database::isWanted(int table, const ArrayReference<byte>& groups) {
    int group = _dbResourceGroups[table];
    // Group 0 marks a table wanted under every mask; with no mask, a table of another group is not
    // loaded.
    if (group == 0) return true;
    return groups && groupIntersects(group, groups);
}

void Database::_loadDatabaseTables(ArrayReference<byte> groups) {
    bool framework = !groups;
    int first = framework ? 0 : _dbTableCount;
    int end = framework ? _dbTableCount : _dbTableCount + _dbTableGameCount;
    const Reference<String>& file = framework ? _DATABASE_RESOURCE_NAME : _DATABASE_GAME_RESOURCE_NAME;
    const ArrayReference<byte>& buffer = Resources::resourceBuffer;

    int length = 0;
    int at = -1; // block of the table being handled once the file is read
    for (int t = first; t < end; ++t) {
        bool wanted = isWanted(t, groups);
        if (!wanted) _dbTables[t] = nullptr;
        // The file is read only when the first missing table turns up, and not at all if the
        // wanted ones are already held. The blocks before that table are then stepped over by
        // their lengths.
        if (wanted && !_dbTables[t] && at < 0) {
            length = loadRequiredResource(file);
            at = TABLE_FILE_BLOCKS;
            for (int skipped = first; skipped < t; ++skipped) {
                if (at + BLOCK_LENGTH_BYTES > length) endForBrokenResource(file, CUT_SHORT);
                at += BLOCK_LENGTH_BYTES + unsignedShort(buffer, at);
            }
        }
        if (at < 0) continue;
        if (at + BLOCK_LENGTH_BYTES > length) endForBrokenResource(file, CUT_SHORT);
        int blockLength = unsignedShort(buffer, at);
        int data = at + BLOCK_LENGTH_BYTES;
        if (data + blockLength > length) endForBrokenResource(file, CUT_SHORT);
        if (wanted && !_dbTables[t]) {
            // Reads are not range-tested, so a block too short for its
            // columns must not get that far. In a file that its blocks fill
            // exactly the block is whole, and the columns are what is wrong.
            if (blockLength < tableBytes(_dbFieldLengths[t], rowCount(t))) {
                if (blocksFillFile(first, end, length))
                    endForBrokenResource(_DATABASE_METADATA_NAME, DAMAGED);
                endForBrokenResource(file, CUT_SHORT);
            }
            ArrayReference<byte> table = newArray<byte>(blockLength);
            for (int i = 0; i < blockLength; ++i) table[i] = buffer[data + i];
            _dbTables[t] = table;
        }
        // Unwanted and already held tables move the position too, or the next table would be read
        // from the wrong block.
        at = data + blockLength;
    }
}

int Database::readDatabase(int table, int row, int field) {
    const ArrayReference<byte>& widths = _dbFieldLengths[table];
    int rows = rowCount(table);
    int offset = 0;
    // Cells lie column after column. With widths 1 and 2 and 10 rows, field 1 of row 3 starts at
    // 10 + 3 * 2 = 16. The table must be loaded and the row below its row count.
    for (int f = 0; f < field; ++f) offset += unsignedByte(widths, f) * rows;
    int width = unsignedByte(widths, field);
    if (width == 0) return 0;
    offset += row * width;
    const ArrayReference<byte>& data = _dbTables[table];
    // The first byte keeps its sign and the rest are added unsigned, so 0xFF, 0xFE reads as -2.
    int value = data[offset];
    for (int i = 1; i < width; ++i)
        value = static_cast<int>(static_cast<unsigned>(value) << 8) | unsignedByte(data, offset + i);
    return value;
}

ArrayReference<byte> Database::readResourceGroupFromDatabase(int group) {
    // The caller gets its own copy, so changing the mask leaves the table as it is.
    ArrayReference<byte> mask = newArray<byte>(GROUP_MASK_BYTES);
    const ArrayReference<byte>& data = _dbTables[CTables::RESOURCE_GROUPS];
    for (int i = 0; i < GROUP_MASK_BYTES; ++i) mask[i] = data[GROUP_MASK_BYTES * group + i];
    return mask;
}

bool Database::groupIntersects(int group, const ArrayReference<byte>& mask) {
    const ArrayReference<byte>& data = _dbTables[CTables::RESOURCE_GROUPS];
    for (int i = 0; i < GROUP_MASK_BYTES; ++i)
        if ((data[GROUP_MASK_BYTES * group + i] & mask[i]) != 0) return true;
    return false;
}

bool Database::groupsIntersect(const ArrayReference<byte>& a, const ArrayReference<byte>& b) {
    for (int i = 0; i < GROUP_MASK_BYTES; ++i)
        if ((a[i] & b[i]) != 0) return true;
    return false;
}

} // namespace defaultpkg::quarn
