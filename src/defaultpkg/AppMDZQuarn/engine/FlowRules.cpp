/*
 * Answers yes-or-no questions and carries out side effects for the screen flow, both chosen by
 * number. StateFlow's two hooks forward straight to predicate and operation, whose switches either
 * act on the inherited static state directly or call a helper here. That static state ties the
 * parts together: afterBuilding leaves a suggested building kind that enterBuildingChoice later
 * consumes, and pauseGame leaves a game state that restartBuilding checks. Some predicates change
 * state while answering, so how often and in what order they are asked matters.
 */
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
// Being negative, it fails tests such as building_defaultType >= 0, which is how a consumed
// suggestion is told from kind 0.
constexpr int UNSET = -1;
// Bounds the loop over RANK_TO_UNLOCK_DIFFICULTY, so that table needs at least this many entries.
constexpr int DIFFICULTY_LEVELS = 5;
constexpr int SUCCESS = 0;

// The frame the main menu's next box grows from after a message box: a
// thin line across the middle of the screen.
constexpr int BACK_LINE_X = 420;
constexpr int BACK_LINE_Y = 384;
constexpr int BACK_LINE_WIDTH = 184;
constexpr int BACK_LINE_HEIGHT = 1;

using Predicate = PredicateNames;
using Operation = OperationNames;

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

// The low seven bits pick the question and NEGATED flips the answer at the end. A number with no
// case holds, so its negated form does not.
bool FlowRules::predicate(int p) {
    bool holds;
    switch (p & PREDICATE_NUMBER) {
    case Predicate::SELECTED_ITEM_TOGGLES:
        holds = SoundLevels::hook_isSelectedItemTogglable();
        break;
    // These numbers share one answer: 14 gives false, and 14 with the NEGATED bit, 0x8E, gives
    // true.
    case Predicate::NEVER:
    case 14:
    case 15:
    case 18:
    case 26:
        holds = false;
        break;
    case Predicate::BROWSER_OPENS_LATER:
        holds = browserStatus == OPENS_LATER;
        break;
    case Predicate::BROWSER_RETURN_MESSAGE:
        holds = static_cast<bool>(browserAfterExitMsg);
        break;
    case Predicate::BUILDING_UNLOCKED:
        holds = isKindUnlocked(selectedPage);
        break;
    case Predicate::COMMENT_SET:
        holds = static_cast<bool>(comment_string);
        break;
    // Asking this acts first: the switch to the ranking comment runs, and comment_string is tested
    // afterwards, so the answer reflects the state after the switch.
    case Predicate::RANKING_COMMENT_TAKEN:
        switchToRankingComment();
        holds = static_cast<bool>(comment_string);
        break;
    case Predicate::SECOND_VOICE_DRAWN:
        holds = secondaryCommentSpeaks();
        break;
    case Predicate::SECOND_VOICE_DRAWN_NOT_EASY:
        // easyMode is tested first so that easy mode ends the expression before a draw is made and
        // leaves the odds alone.
        holds = !easyMode && secondaryCommentSpeaks();
        break;
    case Predicate::LEVEL_SUCCEEDED:
        holds = levelOverType == SUCCESS;
        break;
    case Predicate::BUILDING_COMPLETE:
        holds = isBuildingComplete();
        break;
    case Predicate::BUILDING_PLAYED:
        holds =
            building_greenBuildingsPlayed + building_blueBuildingsPlayed + building_orangeBuildingsPlayed > 0;
        break;
    case Predicate::MORE_GAMES_ENABLED:
        holds = gmgSimpleEnabled;
        break;
    case Predicate::MORE_GAMES_REQUEST:
        holds = gmgSimpleBrowserSessionId == browserSessionId;
        break;
    case Predicate::FIRST_HELP:
        holds = isFirstHelpMenu;
        break;
    case Predicate::GAME_NOT_PAUSED:
        holds = gameState != GAME_PAUSED;
        break;
    case Predicate::OPTIONS_CHANGED:
        holds = isOptionsSaveRequired;
        break;
    case Predicate::MENU_NOT_LOADED:
        holds = !menuAlreadyLoadedOnce;
        break;
    case Predicate::EASY_MODE_ON:
        holds = easyMode;
        break;
    case Predicate::START_UP_DONE:
        holds = _platformInitialized && _splashScreensShown;
        break;
    default:
        holds = true;
        break;
    }
    // For p = 0x81 the switch sees 1 and the result is inverted; for p = 0x01 it is returned as
    // computed.
    return (p & NEGATED) ? !holds : holds;
}

// Clears all three guards together, so no time, expression or character remembered from an earlier
// comment sound is left to compare against.
void FlowRules::resetCommentSoundGuards() {
    lastCommentSoundTime = NOT_PLAYED;
    lastCommentSoundCharacterExpression = NOT_PLAYED;
    lastCommentSoundCharacter = NOT_PLAYED;
}

// Speaker changes in this file go through here, because the sound guards describe the previous
// speaker and have to be reset along with it.
void FlowRules::setCommentCharacter(int character) {
    comment_character = character;
    resetCommentSoundGuards();
}

void FlowRules::enterBuildingChoice() {
    // A suggestion from afterBuilding is used once: it becomes the current type if its kind is
    // unlocked, and is cleared either way, so a later visit keeps the player's own choice.
    if (building_defaultType >= 0) {
        if (isKindUnlocked(building_defaultType)) building_type = building_defaultType;
        building_defaultType = UNSET;
    }
    selectedPage = building_type;
    selectedPagePrev = NO_PAGE;
    // Holds a moment in the future, not the current time: entering at 1000 ms stores 1300.
    building_diffChangeTime = _clock->getTime() + DIFFICULTY_PUFF_DELAY_MS;
    building_puffFrame = 0;
    building_setBuildingProperties();
    // Advances to the next game track and wraps. With gameSound at FIRST_GAME_MUSIC + k the result
    // is offset (k + 1) % GAME_MUSIC_COUNT, so the last track leads back to the first. gameSound
    // must not be below FIRST_GAME_MUSIC - 1, since % would then give a negative offset.
    gameSound = (gameSound - (FIRST_GAME_MUSIC - 1)) % GAME_MUSIC_COUNT + FIRST_GAME_MUSIC;
    shouldStartMenuMusic = true;
}

// Turns the page on show into the building to play. selectedPage serves as building type, index
// into building_difficulty and speaker, so it must be a valid building kind here.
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
    playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
}

// Pauses the clock instead of stopping it; RESUME_GAME starts it again, while restartBuilding uses
// GAME_PAUSED to know that it still has to be stopped.
void FlowRules::pauseGame() {
    gameClock->pause();
    gameState = GAME_PAUSED;
    _nextMusic = NOT_PLAYED;
    SoundMusic::fadeOutMusic(SoundMusic::MUSIC_FADE_OUT_MS);
    paintGameStateFade = false;
    playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
}

void FlowRules::afterBuilding() {
    if (!easyMode) {
        // Orange is tested before blue, so a building that passes both thresholds at once suggests
        // orange.
        if (isNewlyPassed(RANK_TO_UNLOCK_LEVELS[ORANGE_BUILDING]))
            building_defaultType = ORANGE_BUILDING;
        else if (isNewlyPassed(RANK_TO_UNLOCK_LEVELS[BLUE_BUILDING]))
            building_defaultType = BLUE_BUILDING;
        // A later match overwrites an earlier one: if difficulties 1 and 2 are both newly passed,
        // 2 remains selected.
        for (int d = 0; d < DIFFICULTY_LEVELS; ++d)
            if (isNewlyPassed(RANK_TO_UNLOCK_DIFFICULTY[d])) building_lastSelectedDifficulty = d;
    }
    building_seed = tickNumber;
    currentLevel_levelNumberInSet = 0;
    comment_string = nullptr;
    comment_stringId = UNSET;
    wipeState();
    // Comes after the comment fields are cleared; clearing them later would erase whatever comment
    // this sets.
    setBuildingComment();
}

void FlowRules::restartBuilding() {
    // Only a restart from pause has a paused clock to stop; in other states the clock and
    // gameState are left as they are.
    if (gameState == GAME_PAUSED) {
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
    // A negative store_time means there is nothing to restore. Restoring follows initRoom, so that
    // the fresh room does not overwrite the restored state.
    if (store_time >= 0) {
        restoreState();
        // A restored room starts with the camera already on its target.
        GameViewport::anchor_calculateTarget();
        // The target is handed over in shared scratch variables, so it is copied at once, before
        // other code can reuse them.
        anchorX = Scratch::tempX;
        anchorY = Scratch::tempY;
    }
    // Cleared for fresh and restored rooms alike, after restoreState, so no charge from an earlier
    // room carries on.
    zorbit_lastChargeTick = UNSET;
    zorbit_chargeTarget = UNSET;
    zorbit_chargeTargetLevel = UNSET;
    zorbit_chargeTargetTick = UNSET;
}

// Without a list the answer is 0, the same as for a list whose first item is selected.
int FlowRules::selectedListItem() {
    return Widgets::_list ? Widgets::_list->getSelectedItem() : 0;
}

// The softkeys follow the item under the finger.
void FlowRules::followListSelection() {
    if (selectedListItem() == lastSelectedListIndex) return;
    refreshCommands();
    // Read again after refreshCommands, so the remembered index is the one in force once the
    // commands have been rebuilt.
    lastSelectedListIndex = selectedListItem();
}

void FlowRules::showNextSplash() {
    loadSplash(_splashToShow);
    // Taken after loading, so the time spent loading does not count towards the splash's display
    // time.
    _splashStartTime = _clock->getTime();
}

void FlowRules::stepPlatformInitialization() {
    // Does nothing further until _initPlatform reports true, so this step can be repeated while
    // start-up is in progress.
    if (!Loader::_initPlatform()) return;
    _platformInitialized = true;
    refreshCommands();
    _fullRepaintInternal = true;
    // Triggered last, so that a START_UP_DONE check made in response already sees
    // _platformInitialized set.
    trigger(CEvents::PLATFORM_READY);
}

// Numbers without a case do nothing.
void FlowRules::operation(int op) {
    switch (op) {
    case Operation::LIST_SELECTION_MOVED:
        followListSelection();
        break;
    case Operation::TOGGLE_SELECTED:
        SoundLevels::hook_handleToggling();
        break;
    case Operation::TOGGLE_MUSIC:
        SoundLevels::hook_toggleMusic();
        break;
    case Operation::TOGGLE_EFFECTS:
        SoundLevels::hook_toggleEffects();
        break;
    case Operation::IGNORE_PAUSE:
        _ignorePauseEvents = true;
        break;
    case Operation::HONOUR_PAUSE:
        _ignorePauseEvents = false;
        break;
    case Operation::ENTER_BUILDING_CHOICE:
        enterBuildingChoice();
        break;
    case Operation::END_BAR_HELP:
        building_displayOrangeBarHelp = false;
        break;
    case Operation::START_BUILDING:
        startBuilding();
        break;
    case Operation::FORGET_PREVIOUS_PAGE:
        selectedPagePrev = NO_PAGE;
        break;
    case Operation::CLEAR_EFFECTS:
        emptyEffects();
        break;
    case Operation::SECOND_VOICE_BEFORE:
        switchToSecondaryComment(false);
        break;
    case Operation::SECOND_VOICE_AFTER:
        switchToSecondaryComment(true);
        break;
    case Operation::PRIMARY_SPEAKER:
        setCommentCharacter(comment_characterPrimary);
        break;
    case Operation::BLUE_SPEAKER:
        setCommentCharacter(CommentChoice::BLUE);
        break;
    case Operation::GREEN_SPEAKER:
        setCommentCharacter(CommentChoice::GREEN);
        break;
    case Operation::PAGE_SPEAKER:
        setCommentCharacter(selectedPage);
        break;
    case Operation::BAR_HELP_SPEAKER:
        setCommentCharacter(CommentChoice::ORANGE);
        building_displayOrangeBarHelp = true;
        break;
    case Operation::START_GAME_CLOCK:
        gameClock->start();
        gameState = GAME_RUNNING;
        shouldStartGameMusic = true;
        // Starting afresh forgets the last ink and civilian sounds; RESUME_GAME leaves both
        // remembered.
        lastInkSound = NOT_PLAYED;
        lastCivilianFreeSound = NOT_PLAYED;
        break;
    case Operation::PAUSE_GAME:
        pauseGame();
        break;
    case Operation::RESUME_GAME:
        gameClock->start();
        gameState = GAME_RUNNING;
        shouldStartGameMusic = true;
        playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
        break;
    case Operation::STOP_GAME_CLOCK:
        gameClock->stop();
        gameState = NO_GAME;
        break;
    case Operation::NEXT_LEVEL_NUMBER:
        ++currentLevel_levelNumberInSet;
        break;
    case Operation::AFTER_BUILDING:
        afterBuilding();
        break;
    case Operation::SET_BUILDING_COMMENT:
        setBuildingComment();
        break;
    case Operation::RESTART_BUILDING:
        restartBuilding();
        break;
    case Operation::GAME_TICK:
        // The game step runs before the counters move, so the first tick from gameTick 0 is
        // computed with 0 and leaves 1.
        tickGame();
        ++gameTick;
        ++gameTickAbsolute;
        gameClock->update();
        break;
    case Operation::RESET_RANK_CHART:
        rankHistory_xOffset = 0;
        rankHistory_xOffsetDownChange = 0;
        rankHistory_xOffsetAtLimitPass = 0;
        rankHistory_scrollSpeed = 0;
        rankHistory_scrollSpeedTarget = 0;
        rankHistory_xOffsetLimitPassTick = 0;
        break;
    case Operation::OPEN_BROWSER:
        browserStatus = openBrowser(browserUrl);
        break;
    case Operation::OPEN_BROWSER_AND_LEAVE:
        browserStatus = openBrowser(browserUrl);
        // Lets the next END_OUTRO finish at once, without waiting for OUTRO_MS.
        willSkipOutro = true;
        break;
    case Operation::ENTER_MORE_GAMES:
        hook_enterBrowserFromGetMoreGamesSimple();
        break;
    case Operation::END_MORE_GAMES_REQUEST:
        // Breaks the match that MORE_GAMES_REQUEST looks for, provided browserSessionId is not
        // itself -1.
        gmgSimpleBrowserSessionId = UNSET;
        break;
    case Operation::END_FIRST_HELP:
        isFirstPlay = false;
        isFirstHelpMenu = false;
        break;
    case Operation::INITIALIZE_GAME:
        hook_initialize();
        break;
    case Operation::SKIP_OUTRO:
        willSkipOutro = true;
        break;
    case Operation::START_MENU_MUSIC:
        shouldStartMenuMusic = true;
        break;
    case Operation::CLICK:
        playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
        break;
    case Operation::FIRST_PAGE:
        selectedPage = 0;
        selectedPagePrev = NO_PAGE;
        break;
    case Operation::ARM_MENU_RETURN:
        // Animates the return only if the remembered element has a non-negative x.
        mainMenu_selectedItemAnimate = Elements::elementX(mainMenu_selectedItem) >= 0;
        backFromMessageBox = false;
        break;
    case Operation::MENU_RETURN_FROM_MESSAGE:
        mainMenu_selectedItem =
            Elements::defineElement(BACK_LINE_X, BACK_LINE_Y, BACK_LINE_WIDTH, BACK_LINE_HEIGHT);
        // Needs no position check, since the line just defined starts at x 420.
        mainMenu_selectedItemAnimate = true;
        backFromMessageBox = true;
        break;
    case Operation::SWITCH_EASY_MODE:
        isOptionsSaveRequired = true;
        easyMode = !easyMode;
        // The event is sent on switching on only; switching off changes just the flag and the need
        // to save.
        if (easyMode) trigger(CEvents::EASY_MODE_ON);
        break;
    case Operation::END_OUTRO:
        // Checked anew on each call, and the limit is strict: 3000 ms in the state is not enough,
        // 3001 is.
        if (willSkipOutro || timeInState() > OUTRO_MS) trigger(CEvents::DONE);
        break;
    case Operation::MENU_LOADED:
        menuAlreadyLoadedOnce = true;
        // Drops touches, actions and keys gathered while the menu loaded, so that they do not act
        // on it.
        resetPointerInput();
        _actions = 0;
        resetAllKeys();
        break;
    case Operation::RELEASE_MORE_GAMES_PROPERTIES:
        releaseProperties();
        break;
    case Operation::BUILD_ROOM:
        buildRoom();
        break;
    case Operation::RESET_GAME:
        execute_resetGame();
        break;
    case Operation::SAVE_ALL:
        execute_saveGameAndRankingAndOptions();
        break;
    case Operation::PLATFORM_STEP:
        stepPlatformInitialization();
        break;
    case Operation::NEXT_SPLASH:
        showNextSplash();
        break;
    case Operation::UNLOAD_SPLASH:
        hook_unloadSplashScreen();
        break;
    case Operation::LOAD_SPLASH_RESOURCES:
        Loader::hook_loadSplashResources();
        break;
    default:
        break;
    }
}

} // namespace defaultpkg::quarn
