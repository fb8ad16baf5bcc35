#pragma once

#include "src/defaultpkg/AppMDZQuarn/engine/FlowFixture.h"
#include "src/defaultpkg/ToolkitFixture.h"

#include "defaultpkg/ContentNames.h"

#include <filesystem>

namespace glorp_test {

// The packed bundle copied beside a screen flow of the test's own, so the
// game's painters run with the shipped art, fonts and texts and read their
// states' components from a database.
class PaintedBundle : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        // Without the list of checksums, which would hold the test's own flow back.
        for (const auto& file : std::filesystem::directory_iterator(GLORP_PACKED_BUNDLE_DIR))
            if (file.path().filename() != host::BUNDLE_LIST_NAME)
                std::filesystem::copy_file(file.path(), folder / file.path().filename().string());
        host::useBundleDirectory(folder.path());
        loadEveryImage();
        Game::_initFontSupport();
        Game::_initStyleSupport();
        Game::_currentCommands = defaultpkg::quarn::newArray<int>(Game::COMMAND_SLOT_COUNT);
        for (int slot = 0; slot < Game::COMMAND_SLOT_COUNT; ++slot) Game::_currentCommands[slot] = -128;
        Game::_lastTrigger = -1;
        Game::_applicationSuperState = 1;
        Game::resetPointerInput();
        settledIn(0);
    }

    // Writes and reads the flow; tests set state components first.
    void startFlow() { startFlow(flow.tables()); }
    void startFlow(const std::vector<TableSpec>& tables) {
        Database db = databaseOf(tables);
        testing_support::writeWholeFile(folder / "dbmeta", db.meta);
        testing_support::writeWholeFile(folder / "db", db.framework);
        testing_support::writeWholeFile(folder / "dbgame", db.game);
        Game::_initializeDatabase();
    }
    void component(int state, int64_t word) { flow.states[state][2] = word; }

    // The current state, entered long enough ago for every slide to be over.
    static void settledIn(int state) {
        Game::_currentState = state;
        Game::_clock->_time = 10000;
        Game::_entryTime = 0;
        Game::_timeout = 0x7FFFFFFF;
    }
    static void pointer(int state, int x, int y) {
        Game::_pState = state;
        Game::px = x;
        Game::py = y;
    }
    static com::tallowmere::memory::Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }
    // How far a pixel is from a colour, the largest channel difference.
    static int distance(uint32_t a, uint32_t b) {
        int d = 0;
        for (int shift : {0, 8, 16}) d = std::max(d, std::abs(channel(a, shift) - channel(b, shift)));
        return d;
    }

    testing_support::ScratchFolder folder;
    FlowTables flow;
};

} // namespace glorp_test
