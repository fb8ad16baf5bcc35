/*
 * Flies one sprite behind the hero and turns it in two stages: a wanted direction is first
 * recorded as one of sixteen flag bits, then the facing steps toward it over several ticks. Each
 * tick moves the sprite, updates its facing and, last, advances a running charge. The charge is
 * shared state, a target slot and level with a start time; a negative slot means there is none,
 * and removing the target ends it.
 */
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"

#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/Clock.h"

namespace defaultpkg::quarn {

namespace {

constexpr int FAR_AWAY = 0x800000; // 2048 pixels
constexpr int LOOK_FROM_ABOVE = 82;
constexpr int IDLE_GAME_MS = 5000;
constexpr int IDLE_TOUCH_MS = 3000;
constexpr int CALM_TICKS_AFTER_CHARGE = 99;

} // namespace

// Does nothing when the slot is already in use, so a repeated call keeps the sidekick where it is.
// The hero's facing must be set before this, because the starting corner and the first facing are
// taken from it.
void Sidekick::zorbit_initialize(int level, int, int) {
    if (building_type != ORANGE_BUILDING || isInUse(level, SIDEKICK_SLOT)) return;
    constexpr int s = SIDEKICK_SLOT;
    registerSlot(level, s);
    sprite_col[level][s] = -128;
    sprite_row[level][s] = -128;
    movingSprite_speed[level][s] = 0;
    movingSprite_speedTarget[level][s] = 0;
    movingSprite_angle[level][s] = 0;
    sprite_outfit[level][s] = OUTFIT_SIDEKICK;
    sprite_frame[level][s] = 0;
    movingSprite_zCoord[level][s] = HOVER_PIXELS;
    int heroFacing = movingSprite_facing[level][HERO_SLOT];
    if (heroFacing == FACING_RIGHT) {
        sprite_x[level][s] = -FAR_AWAY;
        sprite_y[level][s] = -FAR_AWAY;
    } else if (heroFacing == FACING_UP) {
        sprite_x[level][s] = FAR_AWAY;
        sprite_y[level][s] = FAR_AWAY;
    } else {
        sprite_x[level][s] = FAR_AWAY;
        sprite_y[level][s] = -FAR_AWAY;
    }
    movingSprite_facing[level][s] = static_cast<byte>(2 * heroFacing);
}

void Sidekick::zorbit_tick(int level) {
    constexpr int s = SIDEKICK_SLOT;
    int followX = sprite_x[level][HERO_SLOT];
    int followY = sprite_y[level][HERO_SLOT];
    switch (movingSprite_facing[level][HERO_SLOT]) {
    case FACING_UP:
        followY += FOLLOW_DISTANCE;
        break;
    case FACING_RIGHT:
        followX -= FOLLOW_DISTANCE;
        break;
    case FACING_DOWN:
        followY -= FOLLOW_DISTANCE;
        break;
    default:
        followX += FOLLOW_DISTANCE;
        break;
    }
    // Closes 5 per cent of the gap per tick: with the goal at 1000 and the sprite at 0, it moves
    // to 50, then to 97.
    sprite_x[level][s] = (followX * FOLLOW_PERCENT + sprite_x[level][s] * (100 - FOLLOW_PERCENT)) / 100;
    sprite_y[level][s] = (followY * FOLLOW_PERCENT + sprite_y[level][s] * (100 - FOLLOW_PERCENT)) / 100;
    movingSprite_zCoord[level][s] = HOVER_PIXELS + scaleBy(sine((gameTime() >> 1) % 512), 6);
    zorbit_setFacing(level, s, HERO_SLOT);
    if (zorbit_chargeTarget < 0) return;
    int t = gameTime() - zorbit_chargeTargetTime;
    // The flag also marks the strike as done, so the sound is not repeated on the ticks between
    // strike and removal.
    if (t >= STRIKE_MS && !hasFlag(zorbit_chargeTargetLevel, zorbit_chargeTarget, FLAG_KNOCKED_OUT)) {
        sprite_setFlag(zorbit_chargeTargetLevel, zorbit_chargeTarget, FLAG_KNOCKED_OUT, true, false);
        GameSounds::play(CSounds::CHASER_STRUCK);
    }
    if (t >= REMOVE_MS) {
        // The reset still needs the target's slot and level, so they are cleared after it.
        // zorbit_lastChargeTick stays, because the calm period is counted from it.
        sprite_reset(zorbit_chargeTargetLevel, zorbit_chargeTarget, false, false);
        zorbit_chargeTarget = -1;
        zorbit_chargeTargetLevel = -1;
        zorbit_chargeTargetTick = -1;
    }
}

void Sidekick::zorbit_startCharge(int level, int slot) {
    zorbit_chargeTarget = slot;
    zorbit_chargeTargetLevel = level;
    zorbit_lastChargeTick = gameTick;
    zorbit_chargeTargetTick = gameTick;
    zorbit_chargeTargetTime = gameTime();
}

int Sidekick::lowestWantedFacing(int level, int slot) {
    for (int d = 0; d < FACINGS; ++d)
        if (hasFlag(level, slot, FLAG_WANTED_FACING << d)) return d;
    return -1;
}

void Sidekick::zorbit_setFacing(int level, int slot, int followed) {
    bool charging = zorbit_chargeTarget >= 0;
    if (charging) {
        zorbit_turnToSprite(slot, level, zorbit_chargeTarget, zorbit_chargeTargetLevel);
    } else if (lowestWantedFacing(level, slot) < 0 &&
               gameTick - zorbit_lastChargeTick > CALM_TICKS_AFTER_CHARGE) {
        bool idle =
            gameTime() > IDLE_GAME_MS && _clock->getTime() - lastPointerPressTime > IDLE_TOUCH_MS &&
            movingSprite_pathEndIndex[level][followed] < movingSprite_pathCurrentIndex[level][followed];
        if (idle) {
            // Of 1000 equally likely draws, 20 pick a random direction and 20 more look at the
            // followed sprite; the rest change nothing.
            int r = randomAbs() % 1000;
            if (r < 20)
                sprite_setFlag(level, slot, FLAG_WANTED_FACING << (randomAbs() % FACINGS), true, true);
            else if (r <= 39)
                zorbit_turnToSprite(slot, level, followed, level);
        } else {
            zorbit_turnToSprite(slot, level, followed, level);
        }
    }
    int wanted = lowestWantedFacing(level, slot);
    if (wanted < 0) return;
    byte& facing = movingSprite_facing[level][slot];
    int bit = FLAG_WANTED_FACING << wanted;
    if (wanted == facing) {
        sprite_setFlag(level, slot, bit, false, true);
        return;
    }
    // A step needs more than 4 ticks since the last flag change, or more than 2 during a charge.
    if (gameTick - sprite_flagChangeTick[level][slot] <= (charging ? 2 : 4)) return;
    sprite_setFlag(level, slot, bit, false, true);
    sprite_setFlag(level, slot, bit, true, true);
    int delta = wanted - facing;
    int sign = delta > 0 ? 1 : -1;
    // Takes the shorter way round: from 14 to 1 the difference is -13, so the step is +1 and the
    // facing goes 15, 0, 1.
    int step = (delta < 0 ? -delta : delta) < 9 ? sign : -sign;
    facing = static_cast<byte>((facing + FACINGS + step) % FACINGS);
}

void Sidekick::zorbit_turnToSprite(int slot, int level, int targetSlot, int targetLevel) {
    int dx =
        onScreenX(targetLevel, sprite_x[targetLevel][targetSlot]) - onScreenX(level, sprite_x[level][slot]);
    int dy = onScreenY(targetLevel, sprite_y[targetLevel][targetSlot]) -
             (onScreenY(level, sprite_y[level][slot]) - LOOK_FROM_ABOVE);
    int wanted = 4;
    // Each direction covers 32 of the 512 angle units: angle 0 gives 128 / 32 = 4, and angle 256
    // gives 384 / 32 = 12.
    if (dx != 0 || dy != 0) wanted = ((angleTowards(dx, dy) + 128) % 512) / 32;
    sprite_setFlag(level, slot, FLAG_WANTED_FACING << wanted, true, true);
}

} // namespace defaultpkg::quarn
