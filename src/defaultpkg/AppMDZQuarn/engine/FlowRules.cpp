#include "defaultpkg/AppMDZQuarn/engine/FlowRules.h"

#include "defaultpkg/AppMDZQuarn/engine/Loader.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundLevels.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Elements.h"

#include <algorithm>
#include <cstdint>

namespace defaultpkg::quarn {

namespace {

constexpr int NO_PAGE = -1;
constexpr int UNSET = -1;
constexpr int PAUSED = 2;
constexpr int RUNNING_GAME = 1;
constexpr int NO_GAME = 0;
constexpr int BLUE_BUILDING = 1;
constexpr int ORANGE_BUILDING = 2;
constexpr int DIFFICULTY_LEVELS = 5;
constexpr int SUCCESS = 0;

// The frame the main menu's next box grows from after a message box: a
// thin line across the middle of the screen.
constexpr int BACK_LINE_X = 420;
constexpr int BACK_LINE_Y = 384;
constexpr int BACK_LINE_WIDTH = 184;
constexpr int BACK_LINE_HEIGHT = 1;

} // namespace

bool StateFlow::invokePredicate(int p) {
    return FlowRules::predicate(p);
}

void StateFlow::performOperation(int op) {
    FlowRules::operation(op);
}

// Draws only once both later kinds are open, since a draw changes the odds.
bool FlowRules::secondaryCommentSpeaks() {
    return isKindUnlocked(BLUE_BUILDING) && isKindUnlocked(ORANGE_BUILDING) && checkSecondaryComment();
}

bool FlowRules::predicate(int p) {
    bool holds;
    switch (p & PREDICATE_NUMBER) {
    case 1:
        holds = SoundLevels::hook_isSelectedItemTogglable();
        break;
    case 4:
    case 14:
    case 15:
    case 18:
    case 26:
        holds = false;
        break;
    case 5:
        holds = browserStatus == 1;
        break;
    case 6:
        holds = static_cast<bool>(browserAfterExitMsg);
        break;
    case 7:
        holds = isKindUnlocked(selectedPage);
        break;
    case 8:
        holds = static_cast<bool>(comment_string);
        break;
    case 9:
        switchToRankingComment();
        holds = static_cast<bool>(comment_string);
        break;
    case 10:
        holds = secondaryCommentSpeaks();
        break;
    case 11:
        holds = !easyMode && secondaryCommentSpeaks();
        break;
    case 16:
        holds = levelOverType == SUCCESS;
        break;
    case 17:
        holds = building_levelCount[building_type] == currentLevel_levelNumberInSet;
        break;
    case 20:
        holds =
            building_greenBuildingsPlayed + building_blueBuildingsPlayed + building_orangeBuildingsPlayed > 0;
        break;
    case 21:
        holds = gmgSimpleEnabled;
        break;
    case 22:
        holds = gmgSimpleBrowserSessionId == browserSessionId;
        break;
    case 23:
        holds = isFirstHelpMenu;
        break;
    case 24:
        holds = gameState != PAUSED;
        break;
    case 28:
        holds = isOptionsSaveRequired;
        break;
    case 34:
        holds = !menuAlreadyLoadedOnce;
        break;
    case 35:
        holds = easyMode;
        break;
    case 37:
        holds = _platformInitialized && _splashScreensShown;
        break;
    default:
        holds = true;
        break;
    }
    return (p & NEGATED) ? !holds : holds;
}

void FlowRules::resetCommentSoundGuards() {
    lastCommentSoundTime = NOT_PLAYED;
    lastCommentSoundCharacterExpression = NOT_PLAYED;
    lastCommentSoundCharacter = NOT_PLAYED;
}

void FlowRules::setCommentCharacter(int character) {
    comment_character = character;
    resetCommentSoundGuards();
}

void FlowRules::enterBuildingChoice() {
    if (building_defaultType >= 0) {
        if (isKindUnlocked(building_defaultType)) building_type = building_defaultType;
        building_defaultType = UNSET;
    }
    selectedPage = building_type;
    selectedPagePrev = NO_PAGE;
    building_diffChangeTime = _clock->getTime() + DIFFICULTY_PUFF_DELAY_MS;
    building_puffFrame = 0;
    building_setBuildingProperties();
    gameSound = (gameSound - (FIRST_GAME_MUSIC - 1)) % GAME_MUSIC_COUNT + FIRST_GAME_MUSIC;
    shouldStartMenuMusic = true;
}

void FlowRules::startBuilding() {
    building_seed = tickNumber;
    currentLevel_levelNumberInSet = 0;
    comment_string = nullptr;
    comment_stringId = UNSET;
    wipeState();
    building_type = selectedPage;
    building_lastSelectedDifficulty = building_difficulty[selectedPage];
    comment_characterPrimary = selectedPage;
    setCommentCharacter(selectedPage);
    playSoundEffect(CSounds::MENU_CLICK, MENU_CLICK_VOLUME);
}

void FlowRules::clearEffects() {
    for (int slot = fxType.length() - 1; slot >= 0; --slot) {
        int type = fxType[slot];
        if (type >= 1) --effectCount;
        if (type == MESSAGE_EFFECT) {
            if (fxPar3[slot] >= 0) fxCoolMessageString[fxPar3[slot]] = nullptr;
            --fxCoolMessagesRunning;
            --heavyEffectCount;
        }
        fxType[slot] = static_cast<byte>(FREE_EFFECT);
    }
    fxRunning = false;
    portraitDamageEffectCount = 0;
}

void FlowRules::pauseGame() {
    gameClock->pause();
    gameState = PAUSED;
    _nextMusic = NOT_PLAYED;
    SoundMusic::fadeOutMusic(SoundMusic::MUSIC_FADE_OUT_MS);
    paintGameStateFade = false;
    playSoundEffect(CSounds::MENU_CLICK, MENU_CLICK_VOLUME);
}

void FlowRules::afterBuilding() {
    if (!easyMode) {
        if (isNewlyPassed(RANK_TO_UNLOCK_LEVELS[ORANGE_BUILDING]))
            building_defaultType = ORANGE_BUILDING;
        else if (isNewlyPassed(RANK_TO_UNLOCK_LEVELS[BLUE_BUILDING]))
            building_defaultType = BLUE_BUILDING;
        for (int d = 0; d < DIFFICULTY_LEVELS; ++d)
            if (isNewlyPassed(RANK_TO_UNLOCK_DIFFICULTY[d])) building_lastSelectedDifficulty = d;
    }
    building_seed = tickNumber;
    currentLevel_levelNumberInSet = 0;
    comment_string = nullptr;
    comment_stringId = UNSET;
    wipeState();
    setBuildingComment();
}

void FlowRules::restartBuilding() {
    if (gameState == PAUSED) {
        gameClock->stop();
        gameState = NO_GAME;
    }
    currentLevel_levelNumberInSet = 0;
    comment_string = nullptr;
    comment_stringId = UNSET;
    // The building keeps its seed, so the levels it used may be drawn again.
    for (int i = levelCount - 1; i >= 0; --i)
        if (levelPlayed[i] == building_seed) levelPlayed[i] = UNSET;
    setCommentCharacter(comment_characterPrimary);
}

void FlowRules::buildRoom() {
    initRoom();
    if (store_time >= 0) {
        restoreState();
        // A restored room starts with the camera already on its target.
        GameViewport::anchor_calculateTarget();
        anchorX = Scratch::tempX;
        anchorY = Scratch::tempY;
    }
    zorbit_lastChargeTick = UNSET;
    zorbit_chargeTarget = UNSET;
    zorbit_chargeTargetLevel = UNSET;
    zorbit_chargeTargetTick = UNSET;
}

int FlowRules::selectedListItem() {
    return Widgets::_list ? Widgets::_list->getSelectedItem() : 0;
}

// The softkeys follow the item under the finger.
void FlowRules::followListSelection() {
    if (selectedListItem() == lastSelectedListIndex) return;
    refreshCommands();
    lastSelectedListIndex = selectedListItem();
}

void FlowRules::showNextSplash() {
    loadSplash(_splashToShow);
    _splashStartTime = _clock->getTime();
}

void FlowRules::stepPlatformInitialization() {
    if (!Loader::_initPlatform()) return;
    _platformInitialized = true;
    refreshCommands();
    _fullRepaintInternal = true;
    trigger(CEvents::PLATFORM_READY);
}

void FlowRules::operation(int op) {
    switch (op) {
    case 2:
        followListSelection();
        break;
    case 3:
        SoundLevels::hook_handleToggling();
        break;
    case 4:
        SoundLevels::hook_toggleMusic();
        break;
    case 5:
        SoundLevels::hook_toggleEffects();
        break;
    case 6:
        _ignorePauseEvents = true;
        break;
    case 7:
        _ignorePauseEvents = false;
        break;
    case 10:
        enterBuildingChoice();
        break;
    case 11:
        building_displayOrangeBarHelp = false;
        break;
    case 13:
        startBuilding();
        break;
    case 14:
        selectedPagePrev = NO_PAGE;
        break;
    case 15:
        clearEffects();
        break;
    case 16:
        switchToSecondaryComment(false);
        break;
    case 17:
        switchToSecondaryComment(true);
        break;
    case 18:
        setCommentCharacter(comment_characterPrimary);
        break;
    case 19:
        setCommentCharacter(CommentChoice::BLUE);
        break;
    case 20:
        setCommentCharacter(CommentChoice::GREEN);
        break;
    case 21:
        setCommentCharacter(selectedPage);
        break;
    case 22:
        setCommentCharacter(CommentChoice::ORANGE);
        building_displayOrangeBarHelp = true;
        break;
    case 27:
        gameClock->start();
        gameState = RUNNING_GAME;
        shouldStartGameMusic = true;
        lastInkSound = NOT_PLAYED;
        lastCivilianFreeSound = NOT_PLAYED;
        break;
    case 28:
        pauseGame();
        break;
    case 29:
        gameClock->start();
        gameState = RUNNING_GAME;
        shouldStartGameMusic = true;
        playSoundEffect(CSounds::MENU_CLICK, MENU_CLICK_VOLUME);
        break;
    case 30:
        gameClock->stop();
        gameState = NO_GAME;
        break;
    case 31:
        ++currentLevel_levelNumberInSet;
        break;
    case 32:
        afterBuilding();
        break;
    case 33:
        setBuildingComment();
        break;
    case 35:
        restartBuilding();
        break;
    case 36:
        tickGame();
        ++gameTick;
        ++gameTickAbsolute;
        gameClock->update();
        break;
    case 42:
        rankHistory_xOffset = 0;
        rankHistory_xOffsetDownChange = 0;
        rankHistory_xOffsetAtLimitPass = 0;
        rankHistory_scrollSpeed = 0;
        rankHistory_scrollSpeedTarget = 0;
        rankHistory_xOffsetLimitPassTick = 0;
        break;
    case 8:
        browserStatus = openBrowser(browserUrl);
        break;
    case 9:
        browserStatus = openBrowser(browserUrl);
        willSkipOutro = true;
        break;
    case 43:
        hook_enterBrowserFromGetMoreGamesSimple();
        break;
    case 44:
        gmgSimpleBrowserSessionId = UNSET;
        break;
    case 45:
        isFirstPlay = false;
        isFirstHelpMenu = false;
        break;
    case 46:
        hook_initialize();
        break;
    case 47:
        willSkipOutro = true;
        break;
    case 48:
        shouldStartMenuMusic = true;
        break;
    case 49:
        playSoundEffect(CSounds::MENU_CLICK, MENU_CLICK_VOLUME);
        break;
    case 50:
        selectedPage = 0;
        selectedPagePrev = NO_PAGE;
        break;
    case 51:
        mainMenu_selectedItemAnimate = Elements::elementX(mainMenu_selectedItem) >= 0;
        backFromMessageBox = false;
        break;
    case 52:
        mainMenu_selectedItem =
            Elements::defineElement(BACK_LINE_X, BACK_LINE_Y, BACK_LINE_WIDTH, BACK_LINE_HEIGHT);
        mainMenu_selectedItemAnimate = true;
        backFromMessageBox = true;
        break;
    case 54:
        isOptionsSaveRequired = true;
        easyMode = !easyMode;
        if (easyMode) trigger(CEvents::EASY_MODE_ON);
        break;
    case 55:
        if (willSkipOutro || timeInState() > OUTRO_MS) trigger(CEvents::DONE);
        break;
    case 57:
        menuAlreadyLoadedOnce = true;
        resetPointerInput();
        _actions = 0;
        resetAllKeys();
        break;
    case 58:
        releaseProperties();
        break;
    case 59:
        buildRoom();
        break;
    case 60:
        execute_resetGame();
        break;
    case 61:
        execute_saveGameAndRankingAndOptions();
        break;
    case 62:
        stepPlatformInitialization();
        break;
    case 63:
        showNextSplash();
        break;
    case 64:
        hook_unloadSplashScreen();
        break;
    case 65:
        Loader::hook_loadSplashResources();
        break;
    default:
        break;
    }
}

} // namespace defaultpkg::quarn
