#pragma once

#include "defaultpkg/AppMDZQuarn/game/SpriteMovement.h"

namespace defaultpkg::quarn {

// The fences, posts and decorations of a maze, made from its play grid
// and tidied, and the fences along the borders between adjoining mazes.
struct LevelObjects : SpriteMovement {
    enum FenceFrame {
        POST_END_RIGHT = 0,
        POST_END_LEFT = 1,
        POST = 2,
        POST_END_UPRIGHT = 3,
        ACROSS = 4,
        UPRIGHT = 5
    };
    static constexpr int FENCE_SHIFT_ACROSS = 0x10 | 0x01; // half a cell up
    static constexpr int FENCE_SHIFT_CORNER = 0x10 | 0x04; // half a cell up and left
    static constexpr int AT_CELL_CENTRE = 3;               // no shift flag: a decoration stands mid-cell
    static constexpr int FENCE_BIAS = 1;

    static void addFence_horizontal(int level, int col, int row, bool allowBorder);
    static void addFence_vertical(int level, int col, int row, bool allowBorder);
    static void createLevelObjects(int level);
    static void checkCorner(int level, int col, int row);
    static void sprite_finalizeLevelSprites(int level);
    static void addRoomBorderFences();

    static int findStatic(int level, int col, int row, int outfit, int frame);
    static void addIfAbsent(int level, int col, int row, int frame, int flags, int bias);
    static void listForReset(int slot);
    static void resetListed(int level);
    static bool hasDecoration(int level, int col, int row);
};

} // namespace defaultpkg::quarn
