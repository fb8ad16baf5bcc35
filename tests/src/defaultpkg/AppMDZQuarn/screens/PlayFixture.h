#pragma once

#include "BundleFiles.h"
#include "src/defaultpkg/AppMDZQuarn/engine/FlowFixture.h"
#include "src/defaultpkg/AppMDZQuarn/game/RobotPlayer.h"
#include "src/defaultpkg/ToolkitFixture.h"
#include "support/ScratchFolder.h"

#include <filesystem>
#include <string>

namespace glorp_test {

// A building in play on a real GL surface with the packed play art, the
// clocks moved by hand and the robot's touches.
class PlayFixture : public ToolkitFixture {
protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        useBundleWithFlow();
        loadEveryImage();
        Game::_initFontSupport();
        Game::_initStyleSupport();
        Game::resetPointerInput();
        Game::px = Game::py = 0;
        Game::hook_initialize();
        Game::_lastTrigger = -1;
        for (int slot = 0; slot < 6; ++slot) Game::_currentCommands[slot] = -128;
    }

    // The packed bundle, and a flow of empty states that the buttons read.
    void useBundleWithFlow() {
        // The database is the test's own: a link to the packed one would be written through.
        for (const auto& file : std::filesystem::directory_iterator(GLORP_PACKED_BUNDLE_DIR)) {
            std::string name = file.path().filename().string();
            if (name == "dbmeta" || name == "db" || name == "dbgame" || name == host::BUNDLE_LIST_NAME)
                continue;
            std::filesystem::create_symlink(file.path(), std::filesystem::path(bundle.path()) / name);
        }
        Database db = databaseOf(FlowTables().tables());
        testing_support::writeWholeFile(bundle / "dbmeta", db.meta);
        testing_support::writeWholeFile(bundle / "db", db.framework);
        testing_support::writeWholeFile(bundle / "dbgame", db.game);
        host::useBundleDirectory(bundle.path());
        Game::_initializeDatabase();
    }

    // A building of the kind whose first room holds the given number of
    // mazes; false when no seed tried gives one.
    static bool startRoomOf(int type, int mazes) {
        for (int band = 0; band < 5; ++band)
            for (int seed = 1; seed < 60; ++seed) {
                startBuilding(seed * 7919 + band, type, band);
                if (Game::roomNumLevels == mazes) return true;
            }
        return false;
    }
    static void startBuilding(int seed, int type, int band) {
        Game::building_type = type;
        Game::selectedPage = type;
        for (int t = 0; t < 3; ++t) Game::building_difficulty[t] = static_cast<char>(band);
        Game::building_seed = seed;
        Game::comment_characterPrimary = Game::comment_character = type;
        Game::wipeState();
        Game::gameClock->stop();
        Game::gameClock->start();
        RobotPlayer::enterGame();
        Game::gameState = 1;
    }

    // The state entered now, as the flow enters it.
    static void enterState(int state) {
        Game::_currentState = state;
        Game::_entryTime = Game::_clock->_time;
        Game::_timeout = 0x7FFFFFFF;
    }
    static void stayFor(int ms) { Game::_clock->_time = Game::_entryTime + ms; }

    void paintFrame() {
        g->_initElementStack();
        g->setClip(0, 0, WIDTH, HEIGHT);
        Game::_lastTrigger = -1;
        Game::paintState();
        drawPendingOf();
    }

    static com::tallowmere::memory::Reference<java::lang::String> str(const std::u16string& text) {
        return new java::lang::String(text.c_str(), int(text.size()));
    }

    RobotPlayer robot;
    testing_support::ScratchFolder bundle;
};

} // namespace glorp_test
