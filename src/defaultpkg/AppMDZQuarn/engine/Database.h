#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The resource database: the framework's and the game's tables, stored
// column by column.
struct Database {
    static constexpr int GROUP_MASK_BYTES = Resources::GROUP_MASK_BYTES;

    static inline Reference<String> _DATABASE_RESOURCE_NAME;
    static inline Reference<String> _DATABASE_GAME_RESOURCE_NAME;
    static inline Reference<String> _DATABASE_METADATA_NAME;
    static inline int _dbTableCount;
    static inline int _dbTableGameCount;
    static inline Array2<byte> _dbTables; // null while a table is not loaded
    static inline Array2<byte> _dbFieldLengths;
    static inline ArrayReference<short> _dbRowCounts;
    static inline ArrayReference<byte> _dbResourceGroups; // 0 = always loaded

    static void startDatabase();
    // Reads the schema and loads the framework tables that every group needs.
    static void _initializeDatabase();
    // Without a mask, the framework tables of group 0; with one, the game
    // tables brought in line with it.
    static void _loadDatabaseTables(ArrayReference<byte> groups);
    static int readDatabase(int table, int row, int field);
    // A copy of the 5-byte mask of a group.
    static ArrayReference<byte> readResourceGroupFromDatabase(int group);
    static bool groupsIntersect(const ArrayReference<byte>& a, const ArrayReference<byte>& b);
    // Whether a group of the database's table shares a group with `mask`,
    // read in place.
    static bool groupIntersects(int group, const ArrayReference<byte>& mask);

    static void releaseHandles() {
        setNull(_DATABASE_RESOURCE_NAME, _DATABASE_GAME_RESOURCE_NAME, _DATABASE_METADATA_NAME, _dbTables,
                _dbFieldLengths, _dbRowCounts, _dbResourceGroups);
    }

private:
    static int rowCount(int table) { return _dbRowCounts[table] & 0xFFFF; }
    static bool isWanted(int table, const ArrayReference<byte>& groups);
};

} // namespace defaultpkg::quarn
