/*
 * Divides a level's slots into fixed ranges, so that a slot's number alone tells its kind, and
 * names the flags and outfits stored for them. A new sprite goes through firstFreeSlot and
 * registerSlot, and sprite_reset gives its slot back. kindOf steers both the tick and the choice
 * of outfit. The methods are static and work on static arrays inherited from Sprites, so
 * startSprites must run before they are used.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Chasers.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/game/Hero.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/Sprites.h"
#include "defaultpkg/AppMDZQuarn/screens/Viewport.h"

namespace defaultpkg::quarn {

// Sprite slots as such: kinds, flags, outfits, registering and resetting,
// lookups, static objects, the per-tick dispatch and the outfit and frame
// chosen just before a sprite is painted.
struct SpriteSlots : GameBasics, Room, Sprites, Hero, Chasers, Levels, Buildings, Images, Viewport {
    // Slots and kinds.
    static constexpr int HERO_SLOT = 0;
    // kindOf repeats these bounds as plain numbers, and Sprites sizes its arrays by them: 34
    // moving slots end where the static ones begin, and 98 is one past the last. Change them
    // together.
    static constexpr int SIDEKICK_SLOT = 1;
    static constexpr int FIRST_CHASER_SLOT = 2;
    static constexpr int LAST_CHASER_SLOT = 17;
    static constexpr int FIRST_CIVILIAN_SLOT = 18;
    static constexpr int LAST_CIVILIAN_SLOT = 33;
    static constexpr int FIRST_STATIC_SLOT = 34;
    static constexpr int LAST_STATIC_SLOT = 97;
    enum Kind { KIND_HERO = 0, KIND_SIDEKICK = 1, KIND_CHASER = 2, KIND_CIVILIAN = 3, KIND_STATIC = 4 };
    static constexpr int ANY = -1;

    // Flags.
    static constexpr int FLAG_PUSHED = 0x1;
    static constexpr int FLAG_INACTIVE = 0x2;
    static constexpr int FLAG_EXITING = 0x4;
    static constexpr int FLAG_EXITED = 0x8;
    static constexpr int FLAG_CONFUSED = 0x10;
    // Facings 0 to 15 take the bits 0x20 to 0x100000, which is why the next flag starts at
    // 0x200000.
    static constexpr int FLAG_WANTED_FACING = 0x20; // shifted left by the facing, 0 to 15
    static constexpr int FLAG_KNOCKED_OUT = 0x200000;
    static constexpr int FLAG_WAITING = 0x400000;

    // Outfits the rules store.
    static constexpr int OUTFIT_HERO_ENTERING = 41;
    static constexpr int OUTFIT_HERO = 65;
    static constexpr int OUTFIT_HERO_LEAVING = 53;
    static constexpr int OUTFIT_SIDEKICK = 156;
    static constexpr int OUTFIT_SIDEKICK_CHARGING = 157;
    static constexpr int OUTFIT_CHASER = 144; // plus 4 and 8 for the faster kinds
    static constexpr int OUTFIT_CHASER_EMERGING = 132;
    // Three kinds of four outfits fill 144 to 155 for walking and 132 to 143 for emerging. A
    // larger step would run into the sidekick's 156 and make the two ranges overlap.
    static constexpr int CHASER_KIND_STEP = 4;
    static constexpr int OUTFIT_CIVILIAN_CAPTIVE = 125;
    static constexpr int OUTFIT_CIVILIAN_FREED = 101;
    static constexpr int OUTFIT_CIVILIAN_LEAVING = 77;
    static constexpr int OUTFIT_FENCE = 207;
    // A building type of 15 would reach OUTFIT_DECORATION, so types must stay below that.
    static constexpr int OUTFIT_FENCE_COLOURED = 208; // plus the building type
    static constexpr int OUTFIT_DECORATION = 223;
    // Has the value of ANY, so a sprite_get call given this outfit does not filter by outfit.
    static constexpr int HIDDEN = -1;

    // Facings.
    enum Facing { FACING_UP = 0, FACING_RIGHT = 1, FACING_DOWN = 2, FACING_LEFT = 3 };

    // Must stay above 38, the tick on which checkEntryFrames_glorp reaches its last frame.
    static constexpr int ENTRY_TICKS = 40; // the hero's landing; touches wait for it
    static constexpr int FREE_ORDER_ENTRY = -1;

    static int kindOf(int slot) {
        return slot == 0   ? KIND_HERO
               : slot == 1 ? KIND_SIDEKICK
               : slot < 18 ? KIND_CHASER
               : slot < 34 ? KIND_CIVILIAN
                           : KIND_STATIC;
    }
    // Zero counts as in use; a slot is free only once a negative id is stored, as sprite_reset
    // does.
    static bool isInUse(int level, int slot) { return sprite_randomId[level][slot] >= 0; }
    static bool hasFlag(int level, int slot, int mask) { return (sprite_flags[level][slot] & mask) != 0; }
    static bool isLastRoomLevel(int level) { return level == roomNumLevels - 1; }
    // The lowest free slot of first..last, or -1.
    static int firstFreeSlot(int level, int first, int last) {
        // Finding a slot does not claim it: until registerSlot runs, another call returns the same
        // one.
        for (int slot = first; slot <= last; ++slot)
            if (!isInUse(level, slot)) return slot;
        return -1;
    }

    static void registerSlot(int level, int slot);
    static void sprite_reset(int level, int slot, bool clearDrawnPath, bool clearTrail);
    static void movingSprite_reset(int level, int slot);
    static void resetHeroPaths(int level, bool clearDrawnPath, bool clearTrail);
    static void initSpritesToReset();
    static void sprite_setFlag(int level, int slot, int mask, bool set, bool stamp);
    static int sprite_get(int level, int kind, int col, int row, int flagMask, int outfit, int frame,
                          int exceptSlot);
    static int staticSprite_initialize(int level, int slot, int col, int row, int outfit, int frame,
                                       int shiftFlags, int yAdjustment);
    static void sprite_tickAll(int level);
    static void sprite_tickAnimation(int level, int slot, int chance);
    static void colourFencesAround(int level, int col, int row);
    static void sprite_checkChangeOutfitAndFrame(int level, int slot);
    static void checkEntryFrames_ink(int level, int slot, int age);
    static void checkEntryFrames_glorp(int level, int slot, int tick);

    // Frames of a loaded outfit; one for an outfit not loaded.
    static int outfitFrameCount(int outfit);
};

} // namespace defaultpkg::quarn
