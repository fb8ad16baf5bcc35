/*
 * Paints the sprites of all mazes from back to front, together with the effects on the one being
 * charged. sprite_paintAll first sorts the shared sprite_order list and then passes each active
 * entry to sprite_paint, which brings the outfit up to date, skips sprites far off the screen and
 * adds shadow, facing and colour. For the charge target it calls the background painter before the
 * sprite and the foreground painter after it, both timed from zorbit_chargeTargetTime.
 */
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

namespace defaultpkg::quarn {

namespace {

constexpr int NO_ENTRY = -1;
// An order entry holds the level in its upper bits and the slot in the lower 16: 0x20003 is slot 3
// of level 2.
constexpr int LEVEL_SHIFT = 16;
constexpr int SLOT_MASK = 0xFFFF;
constexpr int OUTFITS_PER_COLOUR = 4;
constexpr int GLOW_FRAMES = 8;
constexpr int RING_BACK_FRAME = 3;
constexpr int RING_FRONT_FRAME = 0;

bool isChargeTarget(int level, int slot) {
    // Slot numbers repeat in every level, so both have to match; a negative target means none is
    // set.
    return GameViewport::zorbit_chargeTarget >= 0 && GameViewport::zorbit_chargeTarget == slot &&
           GameViewport::zorbit_chargeTargetLevel == level;
}

// The ring turns once every 2048 ms of game time.
void drawSpinning(CirrowGraphics& g, int outfit, int x, int y, int frame) {
    g.enterOpenGLOutfitState();
    // Each of the 512 steps lasts 4 ms, so after 1024 ms the angle is 256, half a turn.
    g.addOpenGLOutfitRotate((GameViewport::gameTime() / 4) & 511);
    g.drawOutfit(outfit, x, y, frame);
    g.exitOpenGLOutfitState();
}

} // namespace

// Adds the maze's place in the room so that sprites of different mazes can be compared. NO_ENTRY
// has to be ruled out first, since it would give level -1.
int GameViewport::absoluteY(int entry) {
    int level = entry >> LEVEL_SHIFT;
    return roomLevelRowOffset[level] * M_CELL_SIZE + sprite_y[level][entry & SLOT_MASK];
}

// The order persists between frames, so a pass over it mostly finds it sorted.
void GameViewport::sortSpriteOrder() {
    bool moved = true;
    while (moved) {
        moved = false;
        // Sorts by descending y, with empty entries last. Heights 10, 30, 20 become 30, 10, 20 in
        // the first pass and 30, 20, 10 in the second; the third finds nothing to move.
        for (int i = ORDER_LENGTH - 1; i >= 1; --i) {
            int entry = sprite_order[i];
            int before = sprite_order[i - 1];
            if (entry == NO_ENTRY) continue;
            // Sprites of equal height keep their order; swapping them would keep the loop running
            // without end.
            if (before != NO_ENTRY && absoluteY(before) >= absoluteY(entry)) continue;
            sprite_order[i - 1] = entry;
            sprite_order[i] = before;
            moved = true;
        }
    }
}

void GameViewport::sprite_paintAll(Graphics g) {
    sortSpriteOrder();
    // Going backwards paints the smallest y first, so sprites lower on the screen cover those
    // behind them.
    for (int i = ORDER_LENGTH - 1; i >= 0; --i) {
        int entry = sprite_order[i];
        if (entry == NO_ENTRY) continue;
        int level = entry >> LEVEL_SHIFT;
        int slot = entry & SLOT_MASK;
        if (isInUse(level, slot) && !hasFlag(level, slot, FLAG_INACTIVE)) sprite_paint(g, level, slot);
    }
}

void GameViewport::sprite_paint(Graphics g, int level, int slot) {
    // This may change outfit and frame, so it has to come before both are read.
    sprite_checkChangeOutfitAndFrame(level, slot);
    int outfit = sprite_outfit[level][slot];
    if (outfit < 0) return;
    // Static slots have no movement data, so offsets, height and facing count as zero for them.
    bool moving = slot < FIRST_STATIC_SLOT;
    int x = onScreenX(level, sprite_x[level][slot] + (moving ? movingSprite_xOffset[level][slot] : 0));
    int y = onScreenY(level, sprite_y[level][slot] + (moving ? movingSprite_yOffset[level][slot] : 0));
    if (x < -SPRITE_BAND || x > SCREEN_W + SPRITE_BAND || y < -SPRITE_BAND || y > SCREEN_H + SPRITE_BAND)
        return;
    int z = moving ? movingSprite_zCoord[level][slot] : 0;
    int facing = moving ? movingSprite_facing[level][slot] : 0;
    bool target = isChargeTarget(level, slot);
    if (slot == SIDEKICK_SLOT) {
        // The shadow trembles by a pixel as the firefly hovers.
        int a = gameTime() / 2;
        g->drawOutfit(OutfitNames::GROUND_SHADOW, x + (cosine(a) >> 16), y + 1 + (sine(a) >> 16), 0);
        // The glow shows as long as some sprite is being charged, and rises with the firefly's
        // height while the shadow stays on the ground.
        if (zorbit_chargeTarget >= 0) {
            g->drawOutfit(OutfitNames::ZORBIT_GLOW, x, y - z, 0);
            g->drawOutfit(OutfitNames::ZORBIT_GLOW_PULSING, x, y - z, gameTick % GLOW_FRAMES);
        }
    } else if (slot == HERO_SLOT) {
        // Each colour has four outfits, one per facing: building type 2 with facing 3 adds 11.
        outfit += facing + building_type * OUTFITS_PER_COLOUR;
    } else if (slot < FIRST_CIVILIAN_SLOT) {
        outfit += facing;
    } else if (slot < FIRST_STATIC_SLOT) {
        // Tested on the base outfit, before facing is added. Outfits in this range have no colour
        // variants, so only the facing counts.
        bool keepsColour = outfit >= FIRST_UNCOLOURED_CIVILIAN && outfit <= LAST_UNCOLOURED_CIVILIAN;
        outfit += facing + (keepsColour ? 0 : building_civilianColor * OUTFITS_PER_COLOUR);
        g->drawOutfit(OutfitNames::GROUND_SHADOW, x, y + CIVILIAN_SHADOW_DY, 0);
    }
    bool walker = slot != SIDEKICK_SLOT && moving;
    // The back of the ring and the beam go under the sprite, the front of the ring and the burst
    // over it.
    if (target && walker) sprite_paintZorbitTargetBackground(g, level, slot, x, y - z);
    // A charged sprite is gone once the burst has hidden it.
    bool knockedOut = target && gameTime() - zorbit_chargeTargetTime >= TARGET_HIDDEN_MS;
    if (!knockedOut)
        g->drawOutfit(outfit, x, moving ? y + STANDING_DY - z : y + STATIC_DY, sprite_frame[level][slot]);
    if (target) sprite_paintZorbitTargetForeground(g, level, slot, x, y - z);
}

void GameViewport::sprite_paintZorbitTargetBackground(Graphics g, int, int, int x, int y) {
    int t = gameTime() - zorbit_chargeTargetTime;
    if (t < RING_MS) {
        drawSpinning(*g, OutfitNames::ZORBIT_TARGET, x, y, RING_BACK_FRAME);
    } else if (t <= BEAM_END_MS) {
        // The beam comes down from above the screen and ends just over the target.
        int frame = (t - RING_MS) * BEAM_FRAMES / BEAM_MS;
        int n = x / BEAM_SEGMENT;
        if (n + 1 < 0) return;
        int top = y - (n + 1) * BEAM_SEGMENT - BEAM_SEGMENT / 2;
        for (int k = 0; k < n + 2; ++k)
            g->drawOutfit(OutfitNames::ZORBIT_BEAM, x, top + k * BEAM_SEGMENT, frame);
    }
}

void GameViewport::sprite_paintZorbitTargetForeground(Graphics g, int level, int slot, int x, int y) {
    int t = gameTime() - zorbit_chargeTargetTime;
    if (t < RING_MS) {
        drawSpinning(*g, OutfitNames::ZORBIT_TARGET, x, y + RING_FRONT_DY, RING_FRONT_FRAME);
    } else if (t >= BURST_START_MS && t <= BURST_END_MS) {
        // The burst is placed at the sprite's stored position and not at x and y, so it ignores
        // height and movement offsets.
        g->drawOutfit(OutfitNames::BURST, onScreenX(level, sprite_x[level][slot]) + BURST_DX,
                      onScreenY(level, sprite_y[level][slot]) + BURST_DY,
                      (t - BURST_START_MS) * BURST_FRAMES / BURST_MS);
    }
}

} // namespace defaultpkg::quarn
