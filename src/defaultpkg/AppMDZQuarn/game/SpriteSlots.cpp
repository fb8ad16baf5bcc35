/*
 * Claims and frees sprite slots, finds and places sprites in them, runs their ticks and picks what
 * they show. registerSlot writes a slot's order entry and random id together, and sprite_reset
 * clears both. sprite_tickAll hands each moving slot in use to the code for its kind, while
 * sprite_checkChangeOutfitAndFrame turns facing, flags and age into outfit, frame and offsets. All
 * of this works on shared arrays indexed by level and slot.
 */
#include "defaultpkg/AppMDZQuarn/game/SpriteSlots.h"

#include "defaultpkg/AppMDZQuarn/game/Chase.h"
#include "defaultpkg/AppMDZQuarn/game/Civilians.h"
#include "defaultpkg/AppMDZQuarn/game/HeroSteps.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"
#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"
#include "defaultpkg/Outfit.h"

namespace defaultpkg::quarn {

namespace {

constexpr int SHIFT_UP = 0x10;
constexpr int SHIFT_DOWN = 0x20;
constexpr int SHIFT_LEFT = 0x04;
constexpr int SHIFT_RIGHT = 0x08;
constexpr int RANDOM_ID_RANGE = 0x7FFFFFFF;
constexpr int LIFT_PIXELS = 56; // the hero's drop from above
constexpr int FENCE_UPRIGHT_FRAME = 5;

// Packs the slot into the low 16 bits with the level above them: level 2, slot 5 gives 131077. The
// hero of level 0 gives 0, so a free entry has to be negative.
int orderEntry(int level, int slot) {
    return slot | level << 16;
}

} // namespace

int SpriteSlots::outfitFrameCount(int outfit) {
    // Before the outfits are loaded there is nothing to animate.
    Reference<Outfit> loaded =
        _outfits && outfit >= 0 && outfit < _outfits.length() ? _outfits[outfit] : nullptr;
    int frames = loaded ? loaded->getFrameCount() : 0;
    // sprite_tickAnimation divides by this count, so it must not be 0, even for HIDDEN, which
    // fails the range test above.
    return frames > 0 ? frames : 1;
}

// Takes the free entry nearest the end of the order. With the order full, no id is written and the
// slot stays free. Register a slot once between resets: a second call would take a second entry,
// and sprite_reset frees just one.
void SpriteSlots::registerSlot(int level, int slot) {
    for (int i = ORDER_LENGTH - 1; i >= 0; --i) {
        if (sprite_order[i] < 0) {
            sprite_order[i] = orderEntry(level, slot);
            sprite_randomId[level][slot] = randomAbs() % RANDOM_ID_RANGE;
            return;
        }
    }
}

// The order entry must go along with the id, or the drawing order would still name a free slot.
// The last two arguments matter for the hero alone.
void SpriteSlots::sprite_reset(int level, int slot, bool clearDrawnPath, bool clearTrail) {
    for (int i = ORDER_LENGTH - 1; i >= 0; --i) {
        if (sprite_order[i] == orderEntry(level, slot)) {
            sprite_order[i] = FREE_ORDER_ENTRY;
            break;
        }
    }
    sprite_randomId[level][slot] = -1;
    sprite_x[level][slot] = OFF_MAZE;
    sprite_y[level][slot] = OFF_MAZE;
    sprite_col[level][slot] = -128;
    sprite_row[level][slot] = -128;
    sprite_flags[level][slot] = 0;
    sprite_flagChangeTick[level][slot] = 0;
    sprite_outfit[level][slot] = 0;
    sprite_frame[level][slot] = 0;
    sprite_lastPushTick[level][slot] = 0;
    if (slot < MOVING_SLOT_COUNT) movingSprite_reset(level, slot);
    if (slot >= FIRST_CHASER_SLOT && slot <= LAST_CHASER_SLOT)
        chaser_pathCurrentIndex[level][slot - FIRST_CHASER_SLOT] = -1;
    // Has to follow movingSprite_reset, which sets the path end to 0 where the hero's becomes -1.
    if (slot != HERO_SLOT) return;
    resetHeroPaths(level, clearDrawnPath, clearTrail);
}

// Empties the committed path in any case, the drawn path and the trail only on request. The
// automatic-move delay is not kept per level, so a reset on one level clears it for the whole
// room.
void SpriteSlots::resetHeroPaths(int level, bool clearDrawnPath, bool clearTrail) {
    movingSprite_pathEndIndex[level][HERO_SLOT] = -1;
    movingSprite_pathCurrentIndex[level][HERO_SLOT] = 0;
    if (clearDrawnPath) {
        for (int i = 0; i < PATH_LENGTH; ++i) mc_uncommittedPath[level][i] = 0;
        mc_uncommittedPathEndIndex[level] = -1;
    }
    if (clearTrail) {
        for (int i = 0; i < PATH_LENGTH; ++i) mc_pathTravelled[level][i] = 0;
        mc_pathTravelledLastCell[level] = -1;
    }
    mc_uncommittedPath_fillStartTime[level] = 0;
    mc_delayBeforeAutomaticMove = 0;
}

void SpriteSlots::movingSprite_reset(int level, int slot) {
    movingSprite_xOffset[level][slot] = 0;
    movingSprite_yOffset[level][slot] = 0;
    movingSprite_exitStartTick[level][slot] = 0;
    movingSprite_exitStartX[level][slot] = 0;
    movingSprite_exitStartY[level][slot] = 0;
    movingSprite_targetX[level][slot] = 0;
    movingSprite_targetY[level][slot] = 0;
    movingSprite_zCoord[level][slot] = 0;
    movingSprite_speed[level][slot] = 0;
    movingSprite_speedTarget[level][slot] = 0;
    movingSprite_angle[level][slot] = 0;
    for (int i = 0; i < PATH_LENGTH; ++i) movingSprite_path[level][slot][i] = 0;
    movingSprite_pathCurrentIndex[level][slot] = 0;
    movingSprite_pathEndIndex[level][slot] = 0;
    movingSprite_facing[level][slot] = 0;
    movingSprite_waitStartTick[level][slot] = -1;
}

void SpriteSlots::initSpritesToReset() {
    if (!spritesToReset_temp) spritesToReset_temp = newArray<int>(SLOT_COUNT);
    for (int i = 0; i < SLOT_COUNT; ++i) spritesToReset_temp[i] = -1;
    spritesToResetCount = -1;
}

// Stamps the tick only when the flag flips, so setting it again keeps the earlier tick; the test
// must therefore precede the change. One bit of a wider mask counts as on: with 0x4 set, setting
// 0xC adds 0x8 without a stamp.
void SpriteSlots::sprite_setFlag(int level, int slot, int mask, bool set, bool stamp) {
    bool anyOn = (sprite_flags[level][slot] & mask) != 0;
    if (stamp && anyOn != set) sprite_flagChangeTick[level][slot] = gameTick;
    if (set)
        sprite_flags[level][slot] |= mask;
    else
        sprite_flags[level][slot] &= ~mask;
}

// Returns the lowest slot of the kind that passes every filter not given as ANY, or -1. One shared
// bit satisfies flagMask, so mask 0 matches nothing. HIDDEN equals ANY, so it cannot be searched
// for as an outfit.
int SpriteSlots::sprite_get(int level, int kind, int col, int row, int flagMask, int outfit, int frame,
                            int exceptSlot) {
    int first = 0;
    int last = SLOT_COUNT - 1;
    switch (kind) {
    case KIND_HERO:
        first = last = HERO_SLOT;
        break;
    case KIND_SIDEKICK:
        first = last = SIDEKICK_SLOT;
        break;
    case KIND_CHASER:
        first = FIRST_CHASER_SLOT, last = LAST_CHASER_SLOT;
        break;
    case KIND_CIVILIAN:
        first = FIRST_CIVILIAN_SLOT, last = LAST_CIVILIAN_SLOT;
        break;
    case KIND_STATIC:
        first = FIRST_STATIC_SLOT, last = LAST_STATIC_SLOT;
        break;
    default:
        return -1; // no slot is of another kind
    }
    for (int slot = first; slot <= last; ++slot) {
        if (!isInUse(level, slot) || slot == exceptSlot) continue;
        if (col != ANY && sprite_col[level][slot] != col) continue;
        if (row != ANY && sprite_row[level][slot] != row) continue;
        if (flagMask != ANY && (sprite_flags[level][slot] & flagMask) == 0) continue;
        if (outfit != ANY && sprite_outfit[level][slot] != outfit) continue;
        if (frame != ANY && sprite_frame[level][slot] != frame) continue;
        return slot;
    }
    return -1;
}

// A negative slot asks for the first free static slot, which is registered here. A slot passed in
// is filled without registering, so the caller must have done that. Returns -1, with nothing
// written, when all 64 are taken.
int SpriteSlots::staticSprite_initialize(int level, int slot, int col, int row, int outfit, int frame,
                                         int shiftFlags, int yAdjustment) {
    if (slot < 0) {
        slot = firstFreeSlot(level, FIRST_STATIC_SLOT, LAST_STATIC_SLOT);
        if (slot < 0) return -1;
        registerSlot(level, slot);
    }
    int x = cellCentre(col);
    int y = cellCentre(row);
    // Half a cell moves the object from the cell's centre to its edge. Up wins over down, and left
    // over right.
    if (shiftFlags & SHIFT_UP)
        y -= HALF_CELL_SIZE;
    else if (shiftFlags & SHIFT_DOWN)
        y += HALF_CELL_SIZE;
    if (shiftFlags & SHIFT_LEFT)
        x -= HALF_CELL_SIZE;
    else if (shiftFlags & SHIFT_RIGHT)
        x += HALF_CELL_SIZE;
    SpriteMovement::sprite_setPosition(level, slot, x, y);
    sprite_y[level][slot] += yAdjustment;
    sprite_outfit[level][slot] = outfit;
    sprite_frame[level][slot] = static_cast<byte>(frame);
    return slot;
}

// Civilians tick first, then chasers, the sidekick and last the hero. Use is tested when a slot's
// turn comes, so one freed earlier in the same pass is skipped. Static slots are outside the loop,
// which leaves the default case to the hero.
void SpriteSlots::sprite_tickAll(int level) {
    for (int slot = LAST_CIVILIAN_SLOT; slot >= 0; --slot) {
        if (!isInUse(level, slot)) continue;
        switch (kindOf(slot)) {
        case KIND_CIVILIAN:
            Civilians::civilian_tick(level, slot);
            break;
        case KIND_CHASER:
            Chase::chaser_tick(level, slot);
            break;
        case KIND_SIDEKICK:
            Sidekick::zorbit_tick(level);
            break;
        default:
            HeroSteps::mc_tick(level);
            break;
        }
    }
}

// Steps on even ticks only, with a probability of chance in 256: 64 means one step in eight ticks
// on average.
void SpriteSlots::sprite_tickAnimation(int level, int slot, int chance) {
    if (gameTick & 1) return;
    int r = randomAbs() % 256;
    if (r < chance)
        sprite_frame[level][slot] =
            static_cast<byte>((sprite_frame[level][slot] + 1) % outfitFrameCount(sprite_outfit[level][slot]));
}

void SpriteSlots::colourFencesAround(int level, int col, int row) {
    int centreX = cellCentre(col);
    int centreY = cellCentre(row);
    for (int slot = FIRST_STATIC_SLOT; slot <= LAST_STATIC_SLOT; ++slot) {
        if (!isInUse(level, slot) || sprite_outfit[level][slot] != OUTFIT_FENCE) continue;
        bool touches;
        // An upright piece borders the cell on the left if it has the cell's column, on the right
        // if it has the next.
        if (sprite_frame[level][slot] == FENCE_UPRIGHT_FRAME) {
            touches = sprite_row[level][slot] == row &&
                      (sprite_col[level][slot] == col || sprite_col[level][slot] == col + 1);
        } else {
            int dx = sprite_x[level][slot] - centreX;
            int dy = sprite_y[level][slot] - centreY;
            touches = (dx < 0 ? -dx : dx) < CELL_SIZE && (dy < 0 ? -dy : dy) < CELL_SIZE;
        }
        // The piece is no longer OUTFIT_FENCE after this, so a later call passes over it.
        if (touches) sprite_outfit[level][slot] = OUTFIT_FENCE_COLOURED + building_type;
    }
}

void SpriteSlots::sprite_checkChangeOutfitAndFrame(int level, int slot) {
    switch (kindOf(slot)) {
    case KIND_HERO:
        if (gameTick < ENTRY_TICKS) {
            checkEntryFrames_glorp(level, slot, gameTick);
            return;
        }
        // Set afresh each time, or the entering or hidden outfit of the landing would stay on.
        sprite_outfit[level][slot] = OUTFIT_HERO;
        if (isLastRoomLevel(level) && hasFlag(level, slot, FLAG_EXITING)) {
            sprite_outfit[level][slot] = OUTFIT_HERO_LEAVING;
            sprite_frame[level][slot] = hasFlag(level, slot, FLAG_EXITED) ? 1 : 0;
        }
        return;
    case KIND_SIDEKICK:
        sprite_outfit[level][slot] = zorbit_chargeTarget >= 0 ? OUTFIT_SIDEKICK_CHARGING : OUTFIT_SIDEKICK;
        sprite_frame[level][slot] = movingSprite_facing[level][slot];
        return;
    case KIND_CHASER:
        checkEntryFrames_ink(level, slot, gameTick - chaser_creationTick[level][slot - FIRST_CHASER_SLOT]);
        return;
    case KIND_CIVILIAN:
        if (isLastRoomLevel(level) && hasFlag(level, slot, FLAG_EXITING)) {
            sprite_outfit[level][slot] = OUTFIT_CIVILIAN_LEAVING;
            sprite_frame[level][slot] = hasFlag(level, slot, FLAG_EXITED) ? 1 : 0;
        }
        return;
    default:
        return;
    }
}

// Takes a new chaser from sliding in through emerging to walking, by its age in ticks. The stored
// outfit also carries the kind, so that is read first and added back last: 148 gives offset 4 and
// becomes 136 while emerging. Outfits outside the first two kinds count as the third, so the right
// one must be stored beforehand.
void SpriteSlots::checkEntryFrames_ink(int level, int slot, int age) {
    constexpr int SLIDE_TICKS = 5;
    int h = HALF_CELL_SIZE;
    int& xOffset = movingSprite_xOffset[level][slot];
    int& yOffset = movingSprite_yOffset[level][slot];
    xOffset = 0;
    yOffset = 0;
    // The outfit of the walking or emerging chaser tells its kind.
    int outfit = sprite_outfit[level][slot];
    auto isKind = [outfit](int kindOffset) {
        for (int base : {OUTFIT_CHASER, OUTFIT_CHASER_EMERGING})
            if (outfit >= base + kindOffset && outfit < base + kindOffset + CHASER_KIND_STEP) return true;
        return false;
    };
    int kindOffset = isKind(0) ? 0 : isKind(CHASER_KIND_STEP) ? CHASER_KIND_STEP : 2 * CHASER_KIND_STEP;
    if (age < SLIDE_TICKS) {
        sprite_outfit[level][slot] = OUTFIT_CHASER;
        sprite_frame[level][slot] = 0;
        // The offset starts behind the chaser and shrinks by a fifth per tick: facing down, it is
        // -CELL_SIZE at age 0, three fifths of that at age 2 and zero from age 5.
        switch (movingSprite_facing[level][slot]) {
        case FACING_RIGHT:
            xOffset = h * age / SLIDE_TICKS - h;
            yOffset = CELL_SIZE * age / SLIDE_TICKS - CELL_SIZE;
            break;
        case FACING_LEFT:
            xOffset = h - h * age / SLIDE_TICKS;
            yOffset = CELL_SIZE * age / SLIDE_TICKS - CELL_SIZE;
            break;
        case FACING_DOWN:
            yOffset = CELL_SIZE * age / SLIDE_TICKS - CELL_SIZE;
            break;
        default:
            yOffset = CELL_SIZE - CELL_SIZE * age / SLIDE_TICKS;
            break;
        }
    } else if (age == SLIDE_TICKS) {
        sprite_outfit[level][slot] = OUTFIT_CHASER_EMERGING;
        sprite_frame[level][slot] = 0;
    } else if (age < Chase::EMERGING_TICKS) {
        sprite_outfit[level][slot] = OUTFIT_CHASER_EMERGING;
        sprite_frame[level][slot] = 1;
    } else {
        sprite_outfit[level][slot] = OUTFIT_CHASER;
    }
    sprite_outfit[level][slot] += kindOffset;
}

// Facing up, the hero is hidden through tick 36, shows 30 percent of a cell low on 37 and changes
// frame on 38. Facing another way, it falls during ticks 33 to 35 and lands on 36.
void SpriteSlots::checkEntryFrames_glorp(int level, int slot, int t) {
    constexpr int DROP_START = 33;
    constexpr int TOUCHDOWN = 36;
    sprite_outfit[level][slot] = OUTFIT_HERO_ENTERING;
    movingSprite_xOffset[level][slot] = 0;
    movingSprite_yOffset[level][slot] = 0;
    int& height = movingSprite_zCoord[level][slot];
    byte& frame = sprite_frame[level][slot];
    // One landing can call this on several ticks; showEntrySplash limits the colouring to the
    // first, so it must be false before a landing starts.
    auto land = [&] {
        if (!showEntrySplash) {
            showEntrySplash = true;
            colourFencesAround(level, mazeStartCol[level], mazeStartRow[level]);
        }
    };
    int facing = movingSprite_facing[level][slot];
    if (facing == FACING_UP) {
        frame = 0;
        if (t <= TOUCHDOWN) {
            sprite_outfit[level][slot] = HIDDEN;
        } else if (t == TOUCHDOWN + 1) {
            land();
            movingSprite_yOffset[level][slot] = CELL_SIZE * 30 / 100;
        } else {
            frame = 1;
        }
    } else if (facing == FACING_RIGHT || facing == FACING_LEFT || facing == FACING_DOWN) {
        int side = facing == FACING_RIGHT ? -1 : 1;
        if (t < DROP_START) {
            sprite_outfit[level][slot] = HIDDEN;
            height = LIFT_PIXELS;
            frame = 0;
        } else if (t < TOUCHDOWN) {
            if (facing != FACING_DOWN)
                movingSprite_xOffset[level][slot] = side * HALF_CELL_SIZE * (TOUCHDOWN - t) / 3;
            // Ticks 33, 34 and 35 give heights 56, 37 and 18; the sideways offset shrinks by the
            // same thirds.
            height = (TOUCHDOWN - t) * LIFT_PIXELS / 3;
            frame = 0;
        } else {
            land();
            // Facing down, the height is forced to 0 on ticks 36 and 37 only and is left as stored
            // afterwards.
            if (facing != FACING_DOWN || t < TOUCHDOWN + 2) height = 0;
            frame = t < TOUCHDOWN + 2 ? 1 : 2;
        }
    } else {
        frame = 0;
    }
}

} // namespace defaultpkg::quarn
