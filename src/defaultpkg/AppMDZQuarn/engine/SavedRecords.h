#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Properties.h"
#include "defaultpkg/AppMDZQuarn/engine/Resources.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundLevels.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacility.h"
#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"

namespace defaultpkg::quarn {

class RecordLayout;

// The two records kept between runs: "gd" the options and the rank history,
// "gf" the progress through the buildings and the catalogue.
struct SavedRecords : RankChanges, Properties, SoundLevels, TestFacility {
    static constexpr int REASON_NOT_OPENED = 5;
    static constexpr int REASON_NO_RECORD = 3;
    static constexpr int RECORD_ID = 1;

    static void storeGameData(Reference<String> name);
    static void restoreGameData(Reference<String> name);
    static int storePersistentData(Reference<String> name, ArrayReference<byte> buffer, int offset);
    static int restorePersistentData(Reference<String> name, ArrayReference<byte> buffer, int offset);
    static void restoringPersistentDataFailed(Reference<String> name, int reason);

    // The hooks the loader runs as custom resources 0 to 8.
    static void execute_saveGameAndRankingAndOptions();
    static void execute_saveGameAndRankingAndOptionsAfterQuit();
    static void execute_saveGameAndRankingAndOptionsAfterRestart();
    static void execute_storeOptions() { storeGameData(GAME_DATA_STORE); }
    static void execute_restoreOptions() { restoreGameData(GAME_DATA_STORE); }
    static void execute_storeGame() { storeGameData(GAME_FILE_STORE); }
    static void execute_restoreGame() { restoreGameData(GAME_FILE_STORE); }
    static void execute_restartGame();
    static void execute_resetGame();

    // Every maze of the building has been played through.
    static bool isBuildingComplete() {
        return building_levelCount[building_type] == currentLevel_levelNumberInSet;
    }

private:
    // The layout of the named store's record; false for a name of neither.
    static bool describeRecord(const Reference<String>& name, RecordLayout& record);
    static void describeOptions(RecordLayout& record);
    static void describePlayerRanks(RecordLayout& record);
    static void describeGameFile(RecordLayout& record);
    static void describeLevelsPlayed(RecordLayout& record);
    static void saveRanksAndRecords(bool afterRestart, bool afterQuit);
};

} // namespace defaultpkg::quarn
