#include "FlowFixture.h"

#include <cstdio>

namespace {

using defaultpkg::CTables;

class DatabaseTest : public EngineFixture {
protected:
    static TableSpec emptyTable() { return {{1}, {}, 0, false}; }

    // Tables 0 to 8 of the framework, table 8 holding the group masks; more
    // tables follow.
    std::vector<TableSpec> withGroupMasks(std::vector<int64_t> masks, std::vector<TableSpec> more) {
        std::vector<TableSpec> tables(CTables::RESOURCE_GROUPS, emptyTable());
        TableSpec groups{{5}, {}, 0, false};
        for (int64_t mask : masks) groups.rows.push_back({mask});
        tables.push_back(groups);
        for (auto& t : more) tables.push_back(t);
        return tables;
    }
};

TEST_F(DatabaseTest, ValuesAreSignExtendedBigEndianColumnByColumn) {
    TableSpec values{{1, 2, 0, 3, 4},
                     {{0xFF, 0x8000, 0, 0xFFFFFE, 0x7FFFFFFF}, {5, 0x1234, 0, 0x010203, -7}}};
    writeDatabase({values});
    Game::_initializeDatabase();
    const int expected[2][5] = {{-1, -32768, 0, -2, 0x7FFFFFFF}, {5, 0x1234, 0, 0x010203, -7}};
    for (int row = 0; row < 2; ++row)
        for (int field = 0; field < 5; ++field)
            EXPECT_EQ(Game::readDatabase(0, row, field), expected[row][field]) << row << "," << field;
}

TEST_F(DatabaseTest, RowCountsAreUnsigned) {
    TableSpec big{{1}, std::vector<std::vector<int64_t>>(0x8000, {0})};
    big.rows.back() = {42};
    writeDatabase({big});
    Game::_initializeDatabase();
    EXPECT_EQ(Game::readDatabase(0, 0x7FFF, 0), 42);
}

TEST_F(DatabaseTest, GameTablesFollowTheGroupsBeingLoaded) {
    // Group 1 is bit 0 of the first byte, group 2 bit 1.
    const int64_t group1 = int64_t{1} << 32, group2 = int64_t{2} << 32;
    std::vector<TableSpec> tables = withGroupMasks({0, group1, group2}, {
                                                                            {{1}, {{10}}, 0, true},
                                                                            {{1}, {{11}}, 1, true},
                                                                            {{1}, {{12}}, 2, true},
                                                                            {{1}, {{13}}, 1, false},
                                                                        });
    writeDatabase(tables);
    Game::_initializeDatabase();
    int first = Game::_dbTableCount;
    EXPECT_FALSE(Game::_dbTables[first - 1]) << "a framework table of a group is never loaded";

    auto loaded = [&](int i) { return static_cast<bool>(Game::_dbTables[first + i]); };
    Game::_loadDatabaseTables(Game::readResourceGroupFromDatabase(2));
    EXPECT_TRUE(loaded(0));
    EXPECT_FALSE(loaded(1));
    EXPECT_TRUE(loaded(2));
    EXPECT_EQ(Game::readDatabase(first + 2, 0, 0), 12);

    Game::_loadDatabaseTables(Game::readResourceGroupFromDatabase(1));
    EXPECT_TRUE(loaded(0));
    EXPECT_EQ(Game::readDatabase(first + 1, 0, 0), 11);
    EXPECT_FALSE(loaded(2));

    // Everything wanted is in memory: the file is not needed again.
    std::remove((bundle / "dbgame").c_str());
    Game::_loadDatabaseTables(Game::readResourceGroupFromDatabase(1));
    EXPECT_EQ(Game::readDatabase(first + 1, 0, 0), 11);
}

using DatabaseDeathTest = DatabaseTest;

TEST_F(DatabaseDeathTest, AMissingOrCutFileEndsTheGameNamingIt) {
    Database db = databaseOf({{{2}, {{1}, {2}}}});
    EXPECT_EXIT(Game::_initializeDatabase(), testing::ExitedWithCode(1), "/dbmeta is missing");

    writeBundleFile("dbmeta", db.meta.substr(0, db.meta.size() - 1));
    writeBundleFile("db", db.framework);
    EXPECT_EXIT(Game::_initializeDatabase(), testing::ExitedWithCode(1), "/dbmeta is cut short");

    writeBundleFile("dbmeta", db.meta);
    writeBundleFile("db", db.framework.substr(0, db.framework.size() - 1));
    EXPECT_EXIT(Game::_initializeDatabase(), testing::ExitedWithCode(1), "/db is cut short");
}

// The metadata gives each table's columns and rows, the table file each
// block's length. A block too short for its columns in a file its blocks
// fill exactly is whole, and the metadata is what is wrong.
TEST_F(DatabaseDeathTest, ATableLargerThanItsWholeBlockNamesTheMetadata) {
    Database two = databaseOf({{{2}, {{1}, {2}}}, {{1}, {{7}}}});
    Database three = databaseOf({{{2}, {{1}, {2}, {3}}}, {{1}, {{7}}}});
    writeBundleFile("dbmeta", three.meta);
    writeBundleFile("db", two.framework);
    EXPECT_EXIT(Game::_initializeDatabase(), testing::ExitedWithCode(1), "/dbmeta is damaged");

    // A first block's length made smaller leaves the blocks short of the
    // file's end: the table file is what is wrong.
    std::string shortened = three.framework;
    shortened[5] = 2;
    writeBundleFile("db", shortened);
    EXPECT_EXIT(Game::_initializeDatabase(), testing::ExitedWithCode(1), "/db is cut short");
}

} // namespace
