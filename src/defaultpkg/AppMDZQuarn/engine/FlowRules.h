/*
 * Joins the game's static state and helpers into one type through its base classes, so the
 * numbered conditions and effects can use their members unqualified. Callers go through predicate
 * and operation, while the private helpers hold the longer effects. Unlock tests compare fixed
 * thresholds with the best rank total, now and as it was when the building began.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/BrowserLinks.h"
#include "defaultpkg/AppMDZQuarn/engine/InputKeys.h"
#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/engine/SavedRecords.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/AppMDZQuarn/engine/StateFlow.h"
#include "defaultpkg/AppMDZQuarn/game/Chasers.h"
#include "defaultpkg/AppMDZQuarn/game/CheckpointStore.h"
#include "defaultpkg/AppMDZQuarn/game/CommentChoice.h"
#include "defaultpkg/AppMDZQuarn/game/GameStep.h"
#include "defaultpkg/AppMDZQuarn/game/Play.h"
#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"
#include "defaultpkg/AppMDZQuarn/screens/Effects.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/screens/Splash.h"
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"

namespace defaultpkg::quarn {

// The conditions and side effects that the screen flow names by number.
struct FlowRules : KeyInput,
                   SavedRecords,
                   SoundEffects,
                   BrowserLinks,
                   PointerInput,
                   CheckpointStore,
                   CommentChoice,
                   GameStep,
                   RoomBuilding,
                   Effects,
                   Splash {
    static constexpr int NEGATED = 0x80;
    // Covers the bits below NEGATED, leaving numbers 0 to 127; bits above the low byte are
    // ignored.
    static constexpr int PREDICATE_NUMBER = 0x7F;
    static constexpr int DIFFICULTY_PUFF_DELAY_MS = 300;
    static constexpr int OUTRO_MS = 3000;

    static bool predicate(int p);
    static void operation(int op);

    // Reaching the threshold exactly is enough. The kind indexes the table unchecked, so it must
    // not be UNSET.
    static bool isKindUnlocked(int kind) { return RANK_TO_UNLOCK_LEVELS[kind] <= rankHistoryTotalMax; }
    // A threshold the best total passed during the building just left.
    static bool isNewlyPassed(int threshold) {
        // Excludes the starting total and includes the current one: going from 40 to 60 newly
        // passes 60 but not 40.
        return rankHistory_totalMaxAtBuildingStart < threshold && threshold <= rankHistoryTotalMax;
    }
    static bool secondaryCommentSpeaks();

private:
    static void resetCommentSoundGuards();
    // Also resets the comment sound guards, which assigning comment_character directly would not
    // do.
    static void setCommentCharacter(int character);
    static void enterBuildingChoice();
    static void startBuilding();
    static void pauseGame();
    static void afterBuilding();
    static void restartBuilding();
    static void buildRoom();
    static void stepPlatformInitialization();
    static int selectedListItem();
    static void followListSelection();
    static void showNextSplash();
};

} // namespace defaultpkg::quarn
