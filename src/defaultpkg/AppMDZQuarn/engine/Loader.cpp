/*
 * Runs a load as a state machine called once per tick, so the screen can go on painting. The first
 * tick reads the database tables and counts custom resources, the second releases what is no
 * longer wanted and counts what is missing, and later ticks load items until a tick's worth of
 * time is used. Images, sounds and strings come before the low-priority custom resources, which
 * save, restore or restart the game. Completion is reported through _lastTrigger. The same
 * machinery serves platform start-up, whose stage number doubles as a progress value.
 */
#include "defaultpkg/AppMDZQuarn/engine/Loader.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundTable.h"
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"
#include "defaultpkg/AppMDZQuarn/toolkit/StringTable.h"
#include "defaultpkg/Config.h"
#include "defaultpkg/OutfitFrame.h"

#include <algorithm>

namespace defaultpkg::quarn {

namespace {

// One past the last string id, so a search that finds nothing compares as the end.
constexpr int NO_STRING_LEFT = CStrings::COUNT;
constexpr int FIRST_LOADER_STAGE = 6;
// One below PLATFORM_READY_STAGE, so progress alone can never be taken for a finished start-up.
constexpr int LAST_PROGRESS_STAGE = 22;
constexpr int PROGRESS_SIXTEENTHS = 16;

// Compared with a stage number that goes up by one per call, so the values must stay consecutive
// and below FIRST_LOADER_STAGE.
enum PlatformStage {
    STAGE_OUTFITS = 1,
    STAGE_FONTS = 2,
    STAGE_COMPONENTS = 3,
    STAGE_SOUNDS = 4,
    STAGE_STRINGS = 5,
};

using Custom = CustomResourceNames;

bool sharesBit(const ArrayReference<byte>& a, const ArrayReference<byte>& b) {
    // A missing mask shares nothing, so a group test made before the first load answers false.
    return a && b && Database::groupsIntersect(a, b);
}

ArrayReference<byte> copyOf(const ArrayReference<byte>& mask) {
    ArrayReference<byte> copy = newArray<byte>(mask.length());
    for (int i = 0; i < mask.length(); ++i) copy[i] = mask[i];
    return copy;
}

ArrayReference<byte> asGivenMarker() {
    return Database::readResourceGroupFromDatabase(Loader::AS_GIVEN_GROUP);
}

int groupOf(int table, int row) {
    return Database::readDatabase(table, row, 0);
}

} // namespace

// The result can be dropped because a finished load also leaves its trigger in _lastTrigger.
void StateFlow::tickLoadingComponent(int group) {
    Loader::tickLoadingWithAdditionalOutfits(Loader::callbackGroups(readResourceGroupFromDatabase(group)),
                                             nullptr);
}

// Writes into the mask it is given and returns that same array; it makes no copy.
ArrayReference<byte> Loader::combineGroups(ArrayReference<byte> mask, int group) {
    ArrayReference<byte> row = readResourceGroupFromDatabase(group);
    for (int i = 0; i < GROUP_MASK_BYTES; ++i) mask[i] = static_cast<byte>(mask[i] | row[i]);
    return mask;
}

// Tests against the request set by prepareLoad, so that must have run for the current load.
bool Loader::hasGroupsToLoad(int group) {
    return sharesBit(readResourceGroupFromDatabase(group), _resourceGroupsToLoadLoader);
}

// Tests only the groups asked for this time, not the accumulated ones. Otherwise a save or restart
// requested once would run again with every later load.
bool Loader::_shouldLoadCustomResource(int number) {
    return sharesBit(readResourceGroupFromDatabase(groupOf(CTables::CUSTOM_RESOURCE_GROUPS, number)),
                     _originalGroupsToBeLoaded);
}

ArrayReference<byte> Loader::callbackGroups(ArrayReference<byte> mask) {
    switch (_currentState) {
    case CStates::GAME_LOADING:
    case CStates::GAME_LOADING_2:
        return loader_groupsForLoadGameResources(mask);
    case CStates::MENU_LOADING:
        return loader_groupsForLoadMenu(mask);
    default:
        return mask;
    }
}

ArrayReference<byte> Loader::loader_groupsForLoadGameResources(ArrayReference<byte> mask) {
    // Both groups are found by offset, so their ids must be consecutive: building type 2 with
    // difficulty 1 adds DIFFICULTY_0 + 1 and BUILDING_GREEN + 2.
    combineGroups(mask, FIRST_DIFFICULTY_GROUP + building_difficulty[building_type]);
    return combineGroups(mask, FIRST_BUILDING_GROUP + building_type);
}

ArrayReference<byte> Loader::loader_groupsForLoadMenu(ArrayReference<byte> mask) {
    if (!menuAlreadyLoadedOnce) combineGroups(mask, MENU_GROUP);
    return mask;
}

void Loader::startLoad() {
    _nextMusic = NOT_PLAYED;
    SoundMusic::fadeOutMusic(SoundMusic::MUSIC_FADE_OUT_MS);
    // One step with none done reads as zero progress and keeps the division in _initPlatform valid
    // until the real count is known.
    _progressStepCount = 1;
    _progressCurrentStep = 0;
    _resourceLoadingState = STARTING;
}

bool Loader::tickLoadingWithAdditionalOutfits(ArrayReference<byte> groups, ArrayReference<int> outfits) {
    if (_resourceLoadingState == IDLE) startLoad();
    // Sounds may play out for a while before the load cuts them short.
    if (_isAnySoundPlaying() && timeInState() < SOUND_WAIT_MS) return false;
    // The flag is set again when a load ends, so sounds are cut once per load, on the first tick
    // past the wait.
    if (_shouldCallStopSoundBeforeResourceLoading) _stopAllSoundsInstantly();
    _shouldCallStopSoundBeforeResourceLoading = false;
    // Copied because an as-given request is widened in place with the ALWAYS group further on, and
    // custom resources must be chosen without it.
    _originalGroupsToBeLoaded = copyOf(groups);
    // An as-given request stands alone, and whatever it leaves out is released. Any other request
    // is added to loadedResourceGroups, so what earlier requests loaded stays.
    bool asGiven = sharesBit(groups, asGivenMarker());
    if (!asGiven)
        for (int i = 0; i < GROUP_MASK_BYTES; ++i)
            loadedResourceGroups[i] = static_cast<byte>(loadedResourceGroups[i] | groups[i]);
    if (!_tickLoaderImpl(asGiven ? groups : loadedResourceGroups, outfits)) return false;
    _resourceLoadingState = IDLE;
    _shouldCallStopSoundBeforeResourceLoading = true;
    // Only stored here; the main loop fires it after painting the frame, unless a key press fires
    // it first.
    _lastTrigger = saveFailed ? CEvents::DONE_SAVE_FAILED : CEvents::DONE;
    saveFailed = false;
    return true;
}

bool Loader::_tickLoaderImpl(ArrayReference<byte> request, ArrayReference<int> outfits) {
    combineGroups(request, ALWAYS_GROUP);
    if (_isAnySoundPlaying()) return false;
    int64_t t0 = Clock::getCurrentTime();
    switch (_resourceLoadingState) {
    case STARTING:
        _groupsLoadStartTime = t0;
        _loadDatabaseTables(request);
        _prepareCustomResourceLoading();
        _customResourcesLoaded = _customResourcesToLoadCount == 0;
        _highPriorityCustomResourcesLoaded = _customResourcesLoaded;
        // Custom resources are counted first; prepareLoad adds the images, sounds and strings to
        // this number.
        if (_customResourcesToLoadCount != 0) _progressStepCount = _customResourcesToLoadCount;
        _resourceLoadingState = PREPARING;
        return false;
    case PREPARING:
        prepareLoad(request, outfits);
        _resourceLoadingState = LOADING;
        return false;
    default:
        break;
    }
    if (_stringsLoaded && _outfitsLoaded && _soundsLoaded && _customResourcesLoaded) return finishing(t0);
    // At least one item is loaded per tick, even if it takes longer than the tick, so a load
    // always moves on.
    while (_loadNextResource() && Clock::getCurrentTime() - t0 < tickInterval) {}
    return false;
}

// The bar runs on after the last step, faster the longer the load took, so
// even an empty load shows a short run.
bool Loader::finishing(int64_t t0) {
    if (_progressCurrentStep >= _progressStepCount) return true;
    // A clock set back would hold the bar still for as long as it went back.
    if (t0 < _groupsLoadStartTime) _groupsLoadStartTime = t0 - tickInterval;
    // The time counts from the start of the load and grows each tick: 300 ms in, a tick adds 30
    // steps, and 2000 ms in, it adds 200.
    _progressCurrentStep += static_cast<int>((t0 - _groupsLoadStartTime) / FINISH_SLOWDOWN);
    return false;
}

void Loader::prepareLoad(ArrayReference<byte> request, ArrayReference<int> outfits) {
    // Set before the counting below, which decides through hasGroupsToLoad what is wanted.
    _resourceGroupsToLoadLoader = request;
    if (outfits) {
        // The caller's list is copied, so it may change the array afterwards; an array of the
        // right length is used again.
        if (!_additionalOutfitsToLoad || _additionalOutfitsToLoad.length() != outfits.length())
            _additionalOutfitsToLoad = newArray<int>(outfits.length());
        for (int i = 0; i < outfits.length(); ++i) _additionalOutfitsToLoad[i] = outfits[i];
    } else {
        _additionalOutfitsToLoad = nullptr;
    }
    // Without custom resources the count still holds the placeholder 1 from startLoad, which would
    // make the total one too high.
    if (_customResourcesLoaded) _progressStepCount = 0;
    int images = _prepareOutfitResourceLoading();
    _outfitsLoaded = images == 0;
    int sounds = SoundTable::_prepareSoundResourceLoading();
    _soundsLoaded = sounds == 0;
    int strings = prepareStrings();
    _stringsLoaded = strings == 0;
    _progressStepCount += images + sounds + strings;
    // An empty load gets a made-up length, so the closing run of the bar has something to cover.
    if (_progressStepCount == 0) _progressStepCount = EMPTY_LOAD_STEPS;
}

// Releases unwanted strings and returns how many wanted ones are missing. An offset of 0 marks a
// string without text, which nextWantedString leaves out as well, so the count matches what gets
// read.
int Loader::prepareStrings() {
    if (!_loadedStrings || !_stringOffsets) return 0;
    int count = 0;
    for (int id = 0; id < CStrings::COUNT; ++id) {
        if (!hasGroupsToLoad(groupOf(CTables::STRING_GROUPS, id)))
            _loadedStrings[id] = nullptr;
        else if (!_loadedStrings[id] && _stringOffsets[id] != 0)
            ++count;
    }
    return count;
}

// Does one piece of work and returns false only when nothing is left. The order matters: images
// must be finished, which closes _resourceStream, before the strings open their own.
bool Loader::_loadNextResource() {
    if (!_highPriorityCustomResourcesLoaded) {
        loadHighPriorityCustomResources();
        return true;
    }
    if (!_outfitsLoaded) {
        bool done = _loadImage();
        if (done) _finishOutfitResourceLoading();
        _outfitsLoaded = done;
        return true;
    }
    if (!_soundsLoaded) {
        SoundTable::_openSoundDataStreamIfNeeded();
        _soundsLoaded = SoundTable::_loadNextSound();
        return true;
    }
    if (!_stringsLoaded) {
        _openStringDataStreamIfNeeded();
        _stringsLoaded = _loadNextString();
        return true;
    }
    if (!_customResourcesLoaded) {
        loadNextLowPriorityCustomResource();
        return true;
    }
    return false;
}

void Loader::loadHighPriorityCustomResources() {
    // Resumes after the last resource handled and runs at most one per call.
    for (int n = _customResourceIterator; n < CUSTOM_RESOURCE_COUNT; ++n) {
        if (!_shouldLoadCustomResource(n) || !_loadHighPriorityCustomResource(n)) continue;
        ++_progressCurrentStep;
        --_customResourcesToLoadCount;
        _customResourceIterator = n + 1;
        return;
    }
    _highPriorityCustomResourcesLoaded = true;
    // The low-priority pass scans from the start again with the same iterator.
    _customResourceIterator = 0;
    if (_customResourcesToLoadCount == 0) _customResourcesLoaded = true;
}

void Loader::loadNextLowPriorityCustomResource() {
    for (int n = _customResourceIterator; n < CUSTOM_RESOURCE_COUNT; ++n) {
        if (!_shouldLoadCustomResource(n) || !_loadLowPriorityCustomResource(n)) continue;
        ++_progressCurrentStep;
        _customResourceIterator = n + 1;
        --_customResourcesToLoadCount;
        break;
    }
    // The pass ends when the count reaches zero, not when the scan reaches the last number.
    _customResourcesLoaded = _customResourcesToLoadCount == 0;
    if (_customResourcesLoaded) _customResourceIterator = 0;
}

// Unloads first, so a custom resource wanted again is loaded afresh. The count is only added to,
// and is zero here because the previous load counted it down.
void Loader::_prepareCustomResourceLoading() {
    for (int n = 0; n < CUSTOM_RESOURCE_COUNT; ++n) {
        _unloadCustomResource(n);
        if (_shouldLoadCustomResource(n)) ++_customResourcesToLoadCount;
    }
}

bool Loader::isOutfitWanted(int outfit) {
    if (hasGroupsToLoad(groupOf(CTables::OUTFIT_GROUPS, outfit))) return true;
    if (!_additionalOutfitsToLoad) return false;
    for (int i = 0; i < _additionalOutfitsToLoad.length(); ++i)
        if (_additionalOutfitsToLoad[i] == outfit) return true;
    return false;
}

// Compares the images that wanted outfits use with those in memory, drops the surplus and returns
// how many to create. Frames sharing an image mark the same entry, so it is counted once.
int Loader::_prepareOutfitResourceLoading() {
    if (!_outfits) return 0;
    _imageLoadingDirectives = newArray<byte>(_imageCount);
    for (int o = 0; o < OUTFIT_COUNT && o < _outfits.length(); ++o) {
        Reference<Outfit> outfit = _outfits[o];
        if (!outfit || outfit->isCustom() || !isOutfitWanted(o)) continue;
        for (int f = 0; f < outfit->getFrameCount(); ++f)
            _imageLoadingDirectives[outfit->frames[f]->region->specification->id] = CREATE;
    }
    int toCreate = 0;
    for (int i = 0; i < _imageCount; ++i) {
        byte& directive = _imageLoadingDirectives[i];
        if (_images[i]) {
            // An image that is wanted and already present needs no work; one that is present but
            // unwanted is dropped at once, before new ones are loaded.
            directive = directive == CREATE ? NOTHING : RELEASED;
            if (directive == RELEASED) _images[i] = nullptr;
        } else if (directive == CREATE) {
            ++toCreate;
        } else {
            directive = NOTHING;
        }
    }
    _nextResourceToLoad = 0;
    _prepareOutfitLoading();
    return toCreate;
}

void Loader::_prepareOutfitLoading() {
    ArrayReference<byte> palettes = newArray<byte>(_imageCount);
    // Only palettes used by images still to be created are requested, each marked once however
    // many images share it.
    for (int i = 0; i < _imageCount; ++i)
        if (_imageLoadingDirectives[i] == CREATE) palettes[_imageSpecifications[i]->palette] = 1;
    _nextColorizationIdx = -1;
    _loadPalettes(palettes);
}

void Loader::_finishOutfitResourceLoading() {
    _palettes = nullptr;
    _imageLoadingDirectives = nullptr;
    // _openStringDataStreamIfNeeded keeps any stream that is open, so leaving this one open would
    // have strings read from image data.
    if (_resourceStream) {
        _resourceStream->close();
        _resourceStream = nullptr;
    }
}

bool Loader::_loadLowPriorityCustomResource(int number) {
    switch (number) {
    case Custom::SAVE_AFTER_LEVEL:
        execute_saveGameAndRankingAndOptions();
        break;
    case Custom::SAVE_AFTER_QUIT:
        execute_saveGameAndRankingAndOptionsAfterQuit();
        break;
    case Custom::SAVE_AFTER_RESTART:
        execute_saveGameAndRankingAndOptionsAfterRestart();
        break;
    case Custom::STORE_OPTIONS:
        execute_storeOptions();
        break;
    case Custom::RESTORE_OPTIONS:
        execute_restoreOptions();
        break;
    case Custom::STORE_GAME:
        execute_storeGame();
        break;
    case Custom::RESTORE_GAME:
        execute_restoreGame();
        break;
    case Custom::RESTART_GAME:
        execute_restartGame();
        break;
    case Custom::RESET_GAME:
        execute_resetGame();
        break;
    case Custom::READ_MORE_GAMES_SETTINGS:
        execute_initializeGMGSimple();
        break;
    case Custom::LOAD_MORE_GAMES:
        load_GMGSimple();
        break;
    default:
        break;
    }
    // Unknown numbers count as done too. Returning false would leave _customResourcesToLoadCount
    // above zero, and the load would never end.
    return true;
}

void Loader::_unloadCustomResource(int number) {
    if (number == Custom::LOAD_MORE_GAMES) unload_GMGSimple();
}

// Runs one set-up stage per call up to stage 5, then drives the start-up load until it completes.
// Further calls change nothing and return true.
bool Loader::_initPlatform() {
    switch (_platformInitializationState) {
    case STAGE_OUTFITS:
        _initOutfitSupport();
        break;
    case STAGE_FONTS:
        _initFontSupport();
        break;
    case STAGE_COMPONENTS:
        ListItems::_initComponentSupport();
        break;
    case STAGE_SOUNDS:
        SoundTable::startSoundTable();
        break;
    case STAGE_STRINGS:
        StringTable::_initStringSupport();
        break;
    default:
        break;
    }
    if (_platformInitializationState < FIRST_LOADER_STAGE) {
        ++_platformInitializationState;
    } else if (_platformInitializationState < PLATFORM_READY_STAGE) {
        ArrayReference<byte> groups = readResourceGroupFromDatabase(START_UP_GROUP);
        if (tickLoadingWithAdditionalOutfits(groups, nullptr)) {
            _platformInitializationState = PLATFORM_READY_STAGE;
        } else if (_progressStepCount == 0) {
            _platformInitializationState = FIRST_LOADER_STAGE + 1;
        } else {
            // Maps progress onto stages 7 to 22: 5 of 10 steps give 8 sixteenths and stage 14. The
            // closing run can pass the total, hence the upper limit.
            int sixteenths = PROGRESS_SIXTEENTHS * _progressCurrentStep / _progressStepCount;
            _platformInitializationState =
                std::min(FIRST_LOADER_STAGE + 1 + std::max(sixteenths - 1, 0), LAST_PROGRESS_STAGE);
        }
    }
    return _platformInitializationState == PLATFORM_READY_STAGE;
}

void Loader::hook_loadSplashResources() {
    // Raises plain DONE here, replacing whichever trigger the load itself chose.
    if (tickLoadingWithAdditionalOutfits(readResourceGroupFromDatabase(SPLASH_GROUP), nullptr))
        _lastTrigger = CEvents::DONE;
}

void Loader::_openStringDataStreamIfNeeded() {
    if (_resourceStream) return;
    _resourceStream = openDataInputStream(Config::DEFAULT_LANGUAGE);
    // Offsets count from the start of the stream, so the position is reset with each new one.
    _alreadySkippedBytes = 0;
    _nextResourceToLoad = nextWantedString(0);
}

int Loader::nextWantedString(int from) {
    for (int id = from; id < CStrings::COUNT; ++id)
        if (_stringOffsets[id] != 0 && hasGroupsToLoad(groupOf(CTables::STRING_GROUPS, id))) return id;
    return NO_STRING_LEFT;
}

// Reads at most one new string per call, passing over those already in memory. The stream only
// moves forward, so offsets must rise with the id.
bool Loader::_loadNextString() {
    bool read = false;
    while (_nextResourceToLoad < NO_STRING_LEFT && !read) {
        int id = _nextResourceToLoad;
        _resourceStream->skipBytes(_stringOffsets[id] - _alreadySkippedBytes);
        // This length covers all that follows it, including the two-byte count that readUTF reads
        // for itself.
        int length = _resourceStream->readUnsignedShort();
        if (_loadedStrings[id]) {
            _resourceStream->skipBytes(length);
        } else {
            _loadedStrings[id] = _resourceStream->readUTF();
            ++_progressCurrentStep;
            read = true;
        }
        // For offset 40 and length 12 the stream now stands at 54, so a next string at 60 needs a
        // skip of 6.
        _alreadySkippedBytes = _stringOffsets[id] + 2 + length;
        _nextResourceToLoad = nextWantedString(id + 1);
    }
    if (_nextResourceToLoad < NO_STRING_LEFT) return false;
    _resourceStream->close();
    _resourceStream = nullptr;
    return true;
}

} // namespace defaultpkg::quarn
