#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The resource database: the framework's and the game's tables, stored
// column by column.
struct Database {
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
    static void releaseHandles() {
        setNull(_DATABASE_RESOURCE_NAME, _DATABASE_GAME_RESOURCE_NAME, _DATABASE_METADATA_NAME, _dbTables,
                _dbFieldLengths, _dbRowCounts, _dbResourceGroups);
    }
};

} // namespace defaultpkg::quarn
