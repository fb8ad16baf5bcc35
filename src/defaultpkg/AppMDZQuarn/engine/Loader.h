/*
 * Declares a loader whose progress lives entirely in static state, so one load runs at a time.
 * Callers repeat tickLoadingWithAdditionalOutfits with the same request until it returns true; the
 * loading state then goes back to IDLE and the next call starts a new load. Start-up uses
 * _initPlatform instead, which is called repeatedly in the same way.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/FlowRules.h"
#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Fonts.h"
#include "defaultpkg/AppMDZQuarn/toolkit/ListItems.h"

#include <cstdint>

namespace defaultpkg::quarn {

// Loads and releases what the requested resource groups want, a slice of
// wall-clock time per tick, runs their custom resources last, and tells the
// flow when it is done.
struct Loader : FlowRules, Fonts {
    static constexpr int GROUP_MASK_BYTES = Resources::GROUP_MASK_BYTES;
    static constexpr int ALWAYS_GROUP = CResourceGroups::ALWAYS;
    static constexpr int START_UP_GROUP = CResourceGroups::START_UP;
    static constexpr int SPLASH_GROUP = CResourceGroups::SPLASH;
    static constexpr int AS_GIVEN_GROUP = CResourceGroups::LOAD_AS_GIVEN;
    // First of a run of ids indexed by difficulty; the next constant does the same for building
    // types.
    static constexpr int FIRST_DIFFICULTY_GROUP = CResourceGroups::DIFFICULTY_0;
    static constexpr int FIRST_BUILDING_GROUP = CResourceGroups::BUILDING_GREEN;
    static constexpr int MENU_GROUP = CResourceGroups::FIRST_MENU_LOAD;
    // Custom resource numbers run from 0 to 11, and both priority passes scan this range.
    static constexpr int CUSTOM_RESOURCE_COUNT = 12;
    static constexpr int OUTFIT_COUNT = 302;
    // Longest time in the current state that a load waits for playing sounds before stopping them.
    static constexpr int SOUND_WAIT_MS = 1000;
    static constexpr int EMPTY_LOAD_STEPS = 100;
    // Milliseconds of load time that add one step per tick to the closing run of the bar.
    static constexpr int FINISH_SLOWDOWN = 10;
    static constexpr int PLATFORM_READY_STAGE = 23;

    // Passed through in this order, one state per tick up to LOADING, which lasts until the load
    // is complete.
    enum LoadingState { IDLE = 0, STARTING = 1, PREPARING = 2, LOADING = 3 };
    // What to do with each image; a new array is all NOTHING, so only wanted images need marking.
    enum Directive : byte { NOTHING = 0, CREATE = 1, RELEASED = 2 };

    static ArrayReference<byte> combineGroups(ArrayReference<byte> mask, int group);
    static bool hasGroupsToLoad(int group);
    static bool _shouldLoadCustomResource(int number);
    static ArrayReference<byte> callbackGroups(ArrayReference<byte> mask);
    static ArrayReference<byte> loader_groupsForLoadGameResources(ArrayReference<byte> mask);
    static ArrayReference<byte> loader_groupsForLoadMenu(ArrayReference<byte> mask);
    // True in the tick in which the load completes.
    static bool tickLoadingWithAdditionalOutfits(ArrayReference<byte> groups, ArrayReference<int> outfits);
    static bool _tickLoaderImpl(ArrayReference<byte> request, ArrayReference<int> outfits);
    static bool _loadNextResource();
    static void _prepareCustomResourceLoading();
    static int _prepareOutfitResourceLoading();
    static void _prepareOutfitLoading();
    static void _finishOutfitResourceLoading();

    static bool _loadLowPriorityCustomResource(int number);
    // No custom resource has high priority, so the first pass ends at its first call and all of
    // them run last.
    static bool _loadHighPriorityCustomResource(int) { return false; }
    static void _unloadCustomResource(int number);

    static bool _initPlatform();
    static void _openStringDataStreamIfNeeded();
    // True once the last wanted string has been passed.
    static bool _loadNextString();
    static void hook_loadSplashResources();

private:
    // Called only from IDLE, as it resets the progress counters.
    static void startLoad();
    static void prepareLoad(ArrayReference<byte> request, ArrayReference<int> outfits);
    static int prepareStrings();
    static bool finishing(int64_t t0);
    static void loadHighPriorityCustomResources();
    static void loadNextLowPriorityCustomResource();
    static bool isOutfitWanted(int outfit);
    static int nextWantedString(int from);
};

} // namespace defaultpkg::quarn
