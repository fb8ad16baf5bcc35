/*
 * Saves and restores two records, the options with the rank history and the progress through the
 * buildings, as flat runs of bytes. The describe methods list a record's fields in order, and a
 * RecordLayout walks that list to write, check or read them. A save packs the fields into the
 * shared resourceBuffer and hands it to the record store. A load fills the same buffer, walks it
 * once to check it and once more to restore it, and falls back to the defaults when the check
 * fails. Either way, what another user left at the start of resourceBuffer is overwritten.
 */
#include "defaultpkg/AppMDZQuarn/engine/SavedRecords.h"

#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/Config.h"
#include "java/lang/Integer.h"
#include "javax/microedition/rms/RecordStore.h"

#include <climits>
#include <initializer_list>

namespace defaultpkg::quarn {

using javax::microedition::rms::RecordStore;

namespace {

constexpr int NO_DIFFICULTY = -1;
constexpr int HARDEST_DIFFICULTY = Buildings::BAND_COUNT - 1;
constexpr int EMPTY_HISTORY = -1;
constexpr int WORD_BYTES = 4;
constexpr int UNUSED_LEVEL = -1;

} // namespace

// One description of a record's fields serves storing it, checking a stored
// copy before anything live is touched, and restoring it.
class RecordLayout {
public:
    enum Mode { STORE, CHECK, RESTORE };

    // Without a length the layout takes every field as fitting, so a RESTORE walk relies on a
    // CHECK walk having passed first.
    RecordLayout(Mode mode, ArrayReference<byte> buffer, int offset, int available = INT_MAX)
        : mode_(mode), buffer_(buffer), offset_(offset), available_(available) {}

    void flag(bool& value) {
        if (!fits(1)) return;
        if (mode_ == STORE) buffer_[offset_] = value ? 1 : 0;
        if (mode_ == RESTORE) value = buffer_[offset_] != 0;
        offset_ += 1;
    }

    void signedByte(int& value, int low, int high) {
        if (!fits(1)) return;
        if (mode_ == STORE) buffer_[offset_] = static_cast<byte>(value);
        // The range is tested on the byte in the buffer, not on the live value, so a CHECK walk
        // judges the stored record and leaves the game alone.
        check(buffer_[offset_], low, high);
        if (mode_ == RESTORE) value = buffer_[offset_];
        offset_ += 1;
    }

    void word(int& value, int low, int high) {
        if (!fits(WORD_BYTES)) return;
        // The highest byte goes first: 258 is stored as 0, 0, 1, 2.
        if (mode_ == STORE)
            for (int i = 0; i < WORD_BYTES; ++i)
                buffer_[offset_ + i] =
                    static_cast<byte>(static_cast<unsigned>(value) >> (8 * (WORD_BYTES - 1 - i)));
        int read = wordAt(offset_);
        check(read, low, high);
        if (mode_ == RESTORE) value = read;
        offset_ += WORD_BYTES;
    }

    // Words whose sum must stay within the range as well as each word.
    void wordsWithSum(std::initializer_list<int*> values, int low, int high) {
        int start = offset_;
        for (int* value : values) word(*value, low, high);
        if (!sound_) return;
        // The sum is taken from the buffer because a CHECK walk leaves the values untouched, and
        // in 64 bits because three large words could overflow an int.
        long long sum = 0;
        for (int at = start; at < offset_; at += WORD_BYTES) sum += wordAt(at);
        if (sum < low || sum > high) sound_ = false;
    }

    // An on/off byte that is written and never read back.
    void writtenOnly(bool value) {
        if (!fits(1)) return;
        if (mode_ == STORE) buffer_[offset_] = value ? 1 : 0;
        offset_ += 1;
    }

    // A volume level: saved as 0 while its sound is off, restored through
    // the level setter, which ignores 0.
    void level(int stored, bool on, void (*restore)(int)) {
        if (!fits(1)) return;
        // With the stored level 2 and the sound off the byte is 0, so a later restore leaves the
        // level in force.
        if (mode_ == STORE) buffer_[offset_] = static_cast<byte>(on ? stored : 0);
        check(buffer_[offset_], 0, SoundLevels::FULL_VOLUME_LEVEL);
        if (mode_ == RESTORE) restore(buffer_[offset_]);
        offset_ += 1;
    }

    int offset() const { return offset_; }
    bool isSound() const { return sound_; }

private:
    int wordAt(int at) const {
        unsigned read = 0;
        // The mask keeps a negative byte from spreading its sign over the bytes read before it:
        // 0xFF must add 255, not -1.
        for (int i = 0; i < WORD_BYTES; ++i) read = read << 8 | (buffer_[at + i] & 0xFF);
        return static_cast<int>(read);
    }
    // A field that does not fit is skipped without moving the offset, and a short record ends with
    // sound_ false however the later fields turn out.
    bool fits(int bytes) {
        if (offset_ + bytes <= available_) return true;
        sound_ = false;
        return false;
    }
    void check(int value, int low, int high) {
        if (value < low || value > high) sound_ = false;
    }

    Mode mode_;
    ArrayReference<byte> buffer_;
    int offset_;
    int available_;
    // Once false it stays false, so one bad field condemns the whole record.
    bool sound_ = true;
};

// The order and width of the fields are the stored format: changing either makes existing records
// fail the check or be misread. The record takes 26 + 12 * RANK_HISTORY_COUNT bytes.
void SavedRecords::describeOptions(RecordLayout& record) {
    record.flag(isFirstPlay);
    record.flag(cheatsUsed);
    record.flag(easyMode);
    record.signedByte(building_lastSelectedDifficulty, NO_DIFFICULTY, HARDEST_DIFFICULTY);
    record.signedByte(building_type, GREEN_BUILDING, ORANGE_BUILDING);
    describePlayerRanks(record);
    record.flag(building_orangeBarHelpDisplayed);
    record.writtenOnly(_musicOn);
    record.level(_musicVolumeLevel, _musicOn, &setMusicVolumeLevel);
    record.writtenOnly(_effectsOn);
    record.level(_effectVolumeLevel, _effectsOn, &setSoundEffectVolumeLevel);
}

// A saved history is never empty: the defaults fill it before any save.
void SavedRecords::describePlayerRanks(RecordLayout& record) {
    record.word(rankHistory_current, 0, RANK_HISTORY_COUNT - 1);
    record.word(rankHistory_count, 0, INT_MAX);
    record.word(rankHistoryTotalMax, 0, RANK_TOTAL_LIMIT);
    record.word(rankHistoryTotalMaxPrev, 0, RANK_TOTAL_LIMIT);
    for (int i = RANK_HISTORY_COUNT - 1; i >= 0; --i)
        record.wordsWithSum({&rankHistoryGreen[i], &rankHistoryBlue[i], &rankHistoryOrange[i]}, 0,
                            RANK_TOTAL_LIMIT);
}

// No ranking comment takes the sign bit.
void SavedRecords::describeGameFile(RecordLayout& record) {
    describeLevelsPlayed(record);
    record.word(rankingCommentsShown, 0, INT_MAX);
}

// A level is unused or holds the seed of its building, a tick count.
void SavedRecords::describeLevelsPlayed(RecordLayout& record) {
    record.word(building_greenBuildingsPlayed, 0, BUILDINGS_PLAYED_LIMIT);
    record.word(building_blueBuildingsPlayed, 0, BUILDINGS_PLAYED_LIMIT);
    record.word(building_orangeBuildingsPlayed, 0, BUILDINGS_PLAYED_LIMIT);
    // The number of words follows levelCount, so the whole record is 16 + 4 * levelCount bytes
    // long, and the length test in restoreGameData turns away one saved with another count.
    for (int i = levelCount - 1; i >= 0; --i) record.word(levelPlayed[i], UNUSED_LEVEL, INT_MAX);
}

namespace {

enum class Store { OPTIONS, GAME_FILE, OTHER };

Store storeOf(const Reference<String>& name) {
    if (name && name->equals(SavedRecords::GAME_DATA_STORE)) return Store::OPTIONS;
    if (name && name->equals(SavedRecords::GAME_FILE_STORE)) return Store::GAME_FILE;
    return Store::OTHER;
}

// The prefix is added just for the record store; storeOf compares the bare name, so callers pass
// the name without it.
Reference<String> storeName(const Reference<String>& name) {
    return Config::PROJECT_NAME + name;
}

// Any 18-digit number fits in 64 bits, so the total in spaceNeeded cannot overflow; 19 digits
// could.
constexpr int MAX_SIZE_DIGITS = 18;

// What a save needs free; a missing or unreadable setting asks for nothing.
long long spaceNeeded() {
    Reference<String> size = Properties::getApplicationProperty(text(u"MIDlet-Data-Size"));
    if (!size) return 0;
    Reference<String> digits = size->trim();
    if (digits->length() > MAX_SIZE_DIGITS) return 0;
    long long needed = 0;
    for (int i = 0; i < digits->length(); ++i) {
        char16_t c = digits->charAt(i);
        if (c < u'0' || c > u'9') return 0;
        needed = needed * 10 + (c - u'0');
    }
    return needed;
}

} // namespace

bool SavedRecords::describeRecord(const Reference<String>& name, RecordLayout& record) {
    switch (storeOf(name)) {
    case Store::OPTIONS:
        describeOptions(record);
        return true;
    case Store::GAME_FILE:
        describeGameFile(record);
        return true;
    case Store::OTHER:
        break;
    }
    return false;
}

// The result is the offset after the last field, which equals the record's length as long as the
// walk starts at 0; an unknown name gives 0 and writes nothing.
int SavedRecords::storePersistentData(Reference<String> name, ArrayReference<byte> buffer, int offset) {
    RecordLayout record(RecordLayout::STORE, buffer, offset);
    if (!describeRecord(name, record)) return 0;
    if (storeOf(name) == Store::OPTIONS) isOptionsSaveRequired = false;
    return record.offset();
}

int SavedRecords::restorePersistentData(Reference<String> name, ArrayReference<byte> buffer, int offset) {
    RecordLayout record(RecordLayout::RESTORE, buffer, offset);
    return describeRecord(name, record) ? record.offset() : 0;
}

void SavedRecords::storeGameData(Reference<String> name) {
    int length = storePersistentData(name, resourceBuffer, 0);
    Reference<RecordStore> store = RecordStore::openRecordStore(storeName(name), true);
    if (!store) {
        saveFailed = true;
        return;
    }
    if (store->getSizeAvailable() < spaceNeeded()) {
        store->closeRecordStore();
        saveFailed = true;
        return;
    }
    // An empty new store gives its first record the id 1, which is RECORD_ID; later saves
    // overwrite that one record. Any other id counts as a failed save, since restoreGameData asks
    // for RECORD_ID.
    bool written = store->getNumRecords() == 0 ? store->addRecord(resourceBuffer, 0, length) == RECORD_ID
                                               : store->setRecord(RECORD_ID, resourceBuffer, 0, length);
    if (!written) saveFailed = true;
    store->closeRecordStore();
}

void SavedRecords::restoreGameData(Reference<String> name) {
    Reference<RecordStore> store = RecordStore::openRecordStore(storeName(name), false);
    if (!store) {
        restoringPersistentDataFailed(name, REASON_NOT_OPENED);
        return;
    }
    if (store->getNumRecords() == 0) {
        store->closeRecordStore();
        restoringPersistentDataFailed(name, REASON_NO_RECORD);
        return;
    }
    int length = store->getRecord(RECORD_ID, resourceBuffer, 0);
    store->closeRecordStore();
    // A record from another catalogue, a damaged file or a hand-made one
    // must not reach the game's tables: it counts as no record at all. A
    // longer record than the layout was laid out for other levels.
    RecordLayout check(RecordLayout::CHECK, resourceBuffer, 0, length);
    describeRecord(name, check);
    // A record that is too short fails isSound; one that is too long leaves the offset before its
    // end.
    if (!check.isSound() || check.offset() != length) {
        restoringPersistentDataFailed(name, REASON_NO_RECORD);
        return;
    }
    restorePersistentData(name, resourceBuffer, 0);
}

// The defaults do not depend on the reason. Sound switches and volume levels stay as they are.
void SavedRecords::restoringPersistentDataFailed(Reference<String> name, int) {
    switch (storeOf(name)) {
    case Store::OPTIONS:
        isFirstPlay = true;
        cheatsUsed = false;
        easyMode = false;
        building_lastSelectedDifficulty = 0;
        building_type = GREEN_BUILDING;
        rankHistory_current = EMPTY_HISTORY;
        rankHistory_count = 0;
        rankHistoryTotalMax = 0;
        rankHistoryTotalMaxPrev = 0;
        for (int i = 0; i < RANK_HISTORY_COUNT; ++i) rankHistory_add(0, 0, 0, false, false);
        building_orangeBarHelpDisplayed = false;
        break;
    case Store::GAME_FILE:
        rankingCommentsShown = 0;
        building_greenBuildingsPlayed = 0;
        building_blueBuildingsPlayed = 0;
        building_orangeBuildingsPlayed = 0;
        break;
    case Store::OTHER:
        break;
    }
}

// Easy mode leaves the ranking and its history alone, yet both records are still written.
void SavedRecords::saveRanksAndRecords(bool afterRestart, bool afterQuit) {
    if (!easyMode) {
        calculateNewRanking(afterRestart, afterQuit);
        rankHistory_add(rankHistory_greenNext, rankHistory_blueNext, rankHistory_orangeNext, true, true);
    }
    execute_storeGame();
    execute_storeOptions();
}

void SavedRecords::execute_saveGameAndRankingAndOptions() {
    // A success with mazes still to play saves nothing: in a building of 5 mazes, success at
    // number 3 returns here, while success at 5 or any other ending goes on to save.
    if (!isBuildingComplete() && levelOverType == LevelEnd::SUCCESS) return;
    if (!easyMode)
        rankHistory_add(rankHistory_greenNext, rankHistory_blueNext, rankHistory_orangeNext, true, true);
    execute_storeGame();
    execute_storeOptions();
}

void SavedRecords::execute_saveGameAndRankingAndOptionsAfterQuit() {
    saveRanksAndRecords(false, true);
}

void SavedRecords::execute_saveGameAndRankingAndOptionsAfterRestart() {
    saveRanksAndRecords(true, false);
}

void SavedRecords::execute_restartGame() {
    rankingCommentsShown = 0;
    building_greenBuildingsPlayed = 0;
    building_blueBuildingsPlayed = 0;
    building_orangeBuildingsPlayed = 0;
}

// Reuses the fallback for an unreadable record to put the defaults in place. Nothing is written
// here; the flag marks the options as needing a save.
void SavedRecords::execute_resetGame() {
    restoringPersistentDataFailed(GAME_DATA_STORE, REASON_NO_RECORD);
    restoringPersistentDataFailed(GAME_FILE_STORE, REASON_NO_RECORD);
    isOptionsSaveRequired = true;
}

} // namespace defaultpkg::quarn
