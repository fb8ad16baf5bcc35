/*
 * Writes a small resource database in the layout the game reads and runs the game's static engine
 * on it, in folders made for one test. Data goes from TableSpec through databaseOf, which turns
 * the tables into byte strings, to writeDatabase, which puts them in the bundle folder for the
 * game to load. FlowTables fills the same specs with a screen flow, and FlowFixture joins the two:
 * fill flow first, then call start. The engine lives in statics shared by the whole process, so
 * EngineFixture starts, resets and finalises them around each test.
 */
#pragma once

#include "BundleFiles.h"
#include "DocumentFiles.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"
#include "defaultpkg/StaticData.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A resource database written by the test: each table lists its field
// widths and its rows, and the files go into a bundle folder of its own.
struct TableSpec {
    // In bytes. A width of 0 takes no room in the file, yet a row still needs a value in that
    // place, since fields are found by index.
    std::vector<int> widths;
    std::vector<std::vector<int64_t>> rows; // one value per field; width-5 fields take the mask's 40 bits
    int group = 0;
    bool game = false;
};

// High byte first: 0x1234 at width 2 gives 0x12 0x34, and -7 at width 1 gives 0xF9. Bits above the
// width are dropped without notice.
inline void putValue(std::string& out, int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Goes column by column: rows {1, 2} and {3, 4} of width 1 come out as 1 3 2 4. Each row must hold
// a value for every width, as the row's length is not checked.
inline std::string tableBytes(const TableSpec& table) {
    std::string out;
    for (size_t f = 0; f < table.widths.size(); ++f)
        for (const auto& row : table.rows) putValue(out, row[f], table.widths[f]);
    return out;
}

// meta holds three zero bytes, the framework and game table counts, then each table's field count,
// widths and two-byte row count, and last one group byte per table. The other two hold four zero
// bytes and then the blocks, each behind a two-byte length, which limits a block to 65535 bytes.
struct Database {
    std::string meta, framework, game;
};

// Framework tables are numbered first, whatever their place in the list.
inline Database databaseOf(std::vector<TableSpec> tables) {
    // Reorders the function's own copy, so the caller's list is untouched. It must be stable
    // because a table's number is its position.
    std::stable_partition(tables.begin(), tables.end(), [](const TableSpec& t) { return !t.game; });
    Database db;
    int frameworkCount = 0;
    int gameCount = 0;
    for (const auto& t : tables) (t.game ? gameCount : frameworkCount)++;
    db.meta = std::string("\0\0\0", 3) + static_cast<char>(frameworkCount) + static_cast<char>(gameCount);
    db.framework = std::string(4, '\0');
    db.game = std::string(4, '\0');
    for (const auto& t : tables) {
        db.meta += static_cast<char>(t.widths.size());
        for (int w : t.widths) db.meta += static_cast<char>(w);
        putValue(db.meta, static_cast<int64_t>(t.rows.size()), 2);
        std::string block = tableBytes(t);
        std::string& file = t.game ? db.game : db.framework;
        putValue(file, static_cast<int64_t>(block.size()), 2);
        file += block;
    }
    // A separate pass, since the group bytes follow the descriptions of all tables. It walks the
    // same order, so byte n belongs to table n.
    for (const auto& t : tables) db.meta += static_cast<char>(t.group);
    return db;
}

// The game class with its statics started, a bundle and a documents folder
// of its own.
class EngineFixture : public testing::Test {
protected:
    using Game = defaultpkg::AppMDZQuarn;
    using Requests = defaultpkg::quarn::ResourcesInUse;

    // The reset comes after the static start so that its values win. Forgetting earlier requests
    // keeps one test's count from failing the next in TearDown.
    void SetUp() override {
        host::useBundleDirectory(bundle.path());
        host::useDocumentsDirectory(documents.path());
        defaultpkg::StaticData::__clinit();
        resetPlainStatics();
        Requests::forgetUnloadedRequests();
    }
    // Plain statics outlive the class finaliser; the ones these tests watch
    // start each test from their load-time value.
    static void resetPlainStatics() {
        Game::_currentState = 0;
        Game::_entryTime = 0;
        Game::_lastPaintTime = 0;
        Game::_paintsInCurrentState = 0;
        Game::_inTransition = false;
        Game::_fullRepaintInternal = false;
        Game::_applicationSuperState = 0;
        Game::_platformInitialized = false;
        Game::_resourceLoadingState = 0;
        Game::_ignorePauseEvents = false;
        Game::_accumulator = 0;
        Game::tickNumber = 0;
        Game::_actions = 0;
        Game::_pState = 0;
        Game::px = 0;
        Game::py = 0;
        Game::currentLevel_levelNumberInSet = 0;
        Game::easyMode = false;
        Game::isOptionsSaveRequired = false;
        Game::saveFailed = false;
        Game::willSkipOutro = false;
        Game::gameState = 0;
        Game::propertiesCount = 0;
    }
    void TearDown() override {
        // The flow must never ask for a picture, string or sound it has not loaded.
        EXPECT_EQ(Requests::unloadedRequestCount, 0)
            << "first: kind " << Requests::firstUnloadedKind << ", id " << Requests::firstUnloadedId;
        defaultpkg::StaticData::__clfinalize();
    }

    void writeBundleFile(const std::string& name, const std::string& bytes) {
        testing_support::writeWholeFile(bundle / name, bytes);
    }
    void writeDatabase(const std::vector<TableSpec>& tables) {
        Database db = databaseOf(tables);
        writeBundleFile("dbmeta", db.meta);
        writeBundleFile("db", db.framework);
        writeBundleFile("dbgame", db.game);
    }

    testing_support::ScratchFolder bundle;
    testing_support::ScratchFolder documents;
};

// A screen flow built row by row: tables 0 to 9 of the framework.
struct FlowTables {
    static constexpr int STATES = 115;
    static constexpr int COMMANDS = 64;
    static constexpr int LIST_ITEM = 5; // kept out of the slots unless a test places it

    std::vector<std::vector<int64_t>> states = std::vector<std::vector<int64_t>>(STATES, {0, 0, 0});
    std::vector<std::vector<int64_t>> commands = std::vector<std::vector<int64_t>>(COMMANDS, {LIST_ITEM, -1});
    std::vector<std::vector<int64_t>> junctions;
    std::vector<std::vector<int64_t>> cases;
    std::vector<std::vector<int64_t>> transitions;

    // Builds one 32-bit cell: packed(109, 0, 5) is 0x0005006D. The cast through uint32_t keeps a
    // cell with its top bit set from turning negative.
    static int64_t packed(int low, int second, int upperHalf) {
        return static_cast<int64_t>(
            static_cast<uint32_t>((low & 0xFF) | (second & 0xFF) << 8 | upperHalf << 16));
    }
    // Sets two of the row's three columns. Each operation has a byte, so state(109, 31, 0) puts
    // 0x001F0000 in the first. The timeout has the upper 16 bits of the second and cannot exceed
    // 65535 ms.
    void state(int s, int enter, int exit, int tick = 0, int specific = 0, int timeoutMs = 0) {
        states[s][0] = static_cast<uint32_t>(tick | exit << 8 | enter << 16 | specific << 24);
        states[s][1] = static_cast<uint32_t>(0xFF << 8 | timeoutMs << 16);
    }
    void transition(int s, int trigger, int target, int predicate = 0, int operation = 0) {
        transitions.push_back(
            {packed(s & 0xFF, s >> 8, trigger & 0xFFFF), packed(predicate, operation, target & 0xFFFF)});
    }
    struct Case {
        int predicate, operation, target;
    };
    // The junction's id.
    int junction(const std::vector<Case>& its) {
        // The row holds just the index of the first case and no count, so a junction's cases are
        // added together. A first junction of two cases gets row value 0 and id 115, the next one
        // value 2 and id 116; the states take the ids 0 to 114.
        junctions.push_back({static_cast<int64_t>(cases.size())});
        for (const Case& c : its) cases.push_back({packed(c.predicate, c.operation, c.target)});
        return 115 + static_cast<int>(junctions.size()) - 1;
    }
    static std::vector<std::vector<int64_t>> rowsOfZero(int count) {
        return std::vector<std::vector<int64_t>>(count, {0});
    }
    std::vector<TableSpec> tables() const {
        // The position in this list is the table number, so entries cannot be moved or left out.
        std::vector<TableSpec> t = {
            {{4, 4, 4}, states},    {{1, 2}, commands},
            {{2}, junctions},       {{4}, cases},
            {{4, 4}, transitions},  {{1}, rowsOfZero(327)},
            {{1}, rowsOfZero(302)}, {{1}, rowsOfZero(defaultpkg::CSounds::COUNT)},
            {{5}, {{0}}},           {{1}, rowsOfZero(12)},
        };
        return t;
    }
};

class FlowFixture : public EngineFixture {
protected:
    // The flow must be complete by now: rows added later do not reach the files.
    void start() {
        writeDatabase(flow.tables());
        Game::_initializeDatabase();
        Game::_initializeStateMachine();
    }
    static void at(int ms) { Game::_clock->_time = ms; }

    FlowTables flow;
};
