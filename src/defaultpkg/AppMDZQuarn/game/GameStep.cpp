#include "defaultpkg/AppMDZQuarn/game/GameStep.h"

#include "defaultpkg/AppMDZQuarn/catalogue/Catalogue.h"
#include "defaultpkg/AppMDZQuarn/engine/TestFacilityCodes.h"
#include "defaultpkg/AppMDZQuarn/game/AStar.h"
#include "defaultpkg/AppMDZQuarn/game/Chase.h"
#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/LevelChoice.h"
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"
#include "defaultpkg/AppMDZQuarn/game/PathDrawing.h"
#include "defaultpkg/AppMDZQuarn/screens/Layout.h"
#include "defaultpkg/AppMDZQuarn/toolkit/TagExpansion.h"
#include "defaultpkg/Clock.h"
#include "defaultpkg/Constants.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

// The threat time runs from 70 % of the base for a player without rank
// down to 30 % at a rank total of RANK_SPAN.
constexpr int SEVERAL_MAZES_EXTRA_PERCENT = 15;
constexpr int RANK_SPAN = 3000;
constexpr int RANK_SHARE_PERCENT = 40;
constexpr int THREAT_FLOOR_PERCENT = 30;
constexpr int ALARM_PERCENT = 75;
constexpr int LATE_FREED_PERCENT = 80;
// Easy mode leaves the rank out and gives a fixed multiple of the base.
constexpr int EASY_ALARM_PERCENT = 150;
constexpr int EASY_LATE_FREED_PERCENT = 160;
constexpr int EASY_CHASER_FACTOR = 2;
// Under a short threat time the alarm, the late sound and the first chaser keep fixed times.
constexpr int SHORT_ALARM_MS = 1875;
constexpr int SHORT_LATE_FREED_MS = 2000;
constexpr int SHORT_FIRST_CHASER_TICK = 75;

int percentOf(int value, int percent) {
    return value * percent / 100;
}

} // namespace

bool GameStep::roomHasParTimes() {
    return LevelEnd::roomParSum() >= 0;
}

int GameStep::threatBase() {
    int b = mazeTime[0];
    if (roomNumLevels > 1) b += percentOf(b, SEVERAL_MAZES_EXTRA_PERCENT);
    return b;
}

int GameStep::threatTime() {
    int b = threatBase();
    return (RANK_SPAN - currentRankTotal()) * percentOf(b, RANK_SHARE_PERCENT) / RANK_SPAN +
           percentOf(b, THREAT_FLOOR_PERCENT);
}

// The part of the threat time, never of more than the base, at which a
// warning comes; a short threat time gives a fixed one instead.
int GameStep::threatLimit(int shortValue, int percent) {
    int t = threatTime();
    return t < SHORT_THREAT_MS ? shortValue : percentOf(std::min(t, threatBase()), percent);
}

int GameStep::alarmTime() {
    if (easyMode) return percentOf(threatBase(), EASY_ALARM_PERCENT);
    return threatLimit(SHORT_ALARM_MS, ALARM_PERCENT);
}

int GameStep::lateFreedTime() {
    if (easyMode) return percentOf(threatBase(), EASY_LATE_FREED_PERCENT);
    return threatLimit(SHORT_LATE_FREED_MS, LATE_FREED_PERCENT);
}

// The chasers' first tick follows their arrival time, except that a short
// threat time brings them sooner than its own 2.5 s.
int GameStep::firstChaserTick() {
    if (!easyMode && threatTime() < SHORT_THREAT_MS) return SHORT_FIRST_CHASER_TICK;
    return chaserArrivalTime() / TICK_MILLISECONDS;
}

int GameStep::chaserArrivalTime() {
    int b = threatBase();
    if (easyMode) return EASY_CHASER_FACTOR * b;
    int t = threatTime();
    if (t < SHORT_THREAT_MS) return SHORT_THREAT_MS;
    return std::min(t, b);
}

void GameStep::tickGame() {
    // Once a level has ended the state machine moves on; the steps left in
    // this frame only keep its end posted.
    if (levelOverType >= 0) {
        _lastTrigger = LevelEnd::LEVEL_OVER_TRIGGER;
        return;
    }
    int level = currentRoomLevel;
    if (!levelStartShown && timeInState() > LEVEL_START_MESSAGE_MS) {
        levelStartShown = true;
        LevelEnd::fxCreateCoolMsg(CStrings::LEVEL_START, TagExpansion::loadedText(CStrings::LEVEL_START), 0,
                                  -1, LevelEnd::SCREEN_MIDDLE_Y, 0);
    }
    if (isFirstPlay && timeInState() > FIRST_HELP_MS) {
        selectedPage = 0;
        isFirstHelpMenu = true;
        _lastTrigger = FIRST_HELP_TRIGGER;
    }
    if (!goSoundPlayed && gameTick > START_SIGNAL_TICK) {
        goSoundPlayed = true;
        GameSounds::play(CSounds::START_SIGNAL);
    }
    if (isThreatened() && !alarmWarningPlayed && gameTime() - levelStartTime > alarmTime()) {
        alarmWarningPlayed = true;
        GameSounds::play(CSounds::THREAT_ALARM);
    }
    PathDrawing::tickControls();
    for (int l = roomNumLevels - 1; l >= 0; --l) sprite_tickAll(l);
    Chase::tickChaserCreation(0);
    if (floaterState != LevelEnd::FLOATERS_OFF) {
        LevelEnd::tickLevelEndFloaters();
        return;
    }
    bool onExit = sprite_col[level][HERO_SLOT] == mazeEndCol[level] &&
                  sprite_row[level][HERO_SLOT] == mazeEndRow[level];
    if (isLastRoomLevel(level) && onExit && glorpExitTick >= 0 &&
        sprite_get(level, KIND_CIVILIAN, ANY, ANY, ANY, OUTFIT_CIVILIAN_FREED, ANY, ANY) < 0 &&
        sprite_get(level, KIND_CIVILIAN, ANY, ANY, ANY, OUTFIT_CIVILIAN_LEAVING, ANY, ANY) < 0 &&
        Effects::fxCoolMessagesRunning == 0) {
        LevelEnd::levelEnd(LevelEnd::SUCCESS, true);
        return;
    }
    if (checkDeadEnd) {
        checkDeadEnd = false;
        if (AStar::astar_findPath(level, sprite_col[level][HERO_SLOT], sprite_row[level][HERO_SLOT],
                                  mazeEndCol[level], mazeEndRow[level], nullptr, true) != AStar::ROUTE_FOUND)
            LevelEnd::levelEnd(LevelEnd::DEAD_END, true);
    }
}

void GameStep::doInitializationsBeforeLevelStart() {
    anchorX = 0;
    anchorY = 0;
    anchor_startLevel = 0;
    tokensCollected = 0;
    levelOverType = LevelEnd::PLAYING;
    levelStartTime = gameTime();
    levelFinishTime = -1;
    glorpExitTick = -1;
    paintGameStateFade = true;
    lastChaserCreationTime = -1;
    chaser_nextCreationTick = firstChaserTick();
    Effects::emptyEffects();
    gameTick = 0;
    goSoundPlayed = false;
    pathToExitExistsSoundPlayed = false;
    alarmWarningPlayed = false;
    showEntrySplash = false;
    hud_flashFrameTime = -1;
    levelStartShown = false;
    floaterState = LevelEnd::FLOATERS_OFF;
    checkDeadEnd = false;
    PointerInput::pendingEdgeCount = 0;
}

void GameStep::hook_initialize() {
    building_defaultType = -1;
    building_lastSelectedDifficulty = -1;
    gameSound = FIRST_GAME_MUSIC;
    currentLevel = -1;
    currentLevel_levelNumberInSet = -1;
    Layout::updateLayoutDependentValues();
    TestFacilityCodes::initCheats();
    Catalogue::initializeLevelStrings();
    LevelChoice::initializeLevelsPlayed(0, LevelChoice::EVERY_DIFFICULTY);
    LevelEnd::initEffects();
    Layout::updateRankCounter(0);
}

void GameStep::playCivilianFreeSound(int slot) {
    if (glorpExitTick >= 0) return;
    if (tickNumber - lastCivilianFreeSound < FREED_SOUND_SPACING_TICKS) return;
    int sound = CSounds::CIVILIAN_FREED + slot % 3;
    if (roomHasParTimes() && LEVEL_MURK_THREAT[building_type] &&
        gameTime() - levelStartTime > lateFreedTime())
        sound = CSounds::CIVILIAN_FREED_LATE;
    GameSounds::play(sound);
    lastCivilianFreeSound = tickNumber;
}

} // namespace defaultpkg::quarn
