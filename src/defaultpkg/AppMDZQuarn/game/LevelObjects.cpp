/*
 * Turns a parsed maze grid into sprites and tidies them. createLevelObjects walks the grid text
 * and places fences, decorations, civilians and the characters. sprite_finalizeLevelSprites then
 * works on the sprites alone: closed-off cells trade their fences for a decoration, posts left
 * without a fence go, and posts at fence ends change frame. Sprites to remove are gathered in
 * spritesToReset_temp and reset together after a search, so a search sees the maze unchanged.
 * addRoomBorderFences works from the room map instead.
 */
#include "defaultpkg/AppMDZQuarn/game/LevelObjects.h"

#include "defaultpkg/AppMDZQuarn/game/Civilians.h"
#include "defaultpkg/AppMDZQuarn/game/HeroSteps.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGrid.h"
#include "defaultpkg/AppMDZQuarn/game/RoomBuilding.h"
#include "defaultpkg/AppMDZQuarn/game/Sidekick.h"

namespace defaultpkg::quarn {

namespace {

constexpr int DECORATION_V = 2;
constexpr int DECORATION_W = 1;
constexpr int LAST_FENCE_OUTFIT = 210;

} // namespace

int LevelObjects::findStatic(int level, int col, int row, int outfit, int frame) {
    return sprite_get(level, KIND_STATIC, col, row, ANY, outfit, frame, ANY);
}

// Neighbouring fences share posts: across fences at (2,3) and (3,3) both ask for a post at (3,3),
// and the second request finds the first one's post.
void LevelObjects::addIfAbsent(int level, int col, int row, int frame, int flags, int bias) {
    if (findStatic(level, col, row, OUTFIT_FENCE, frame) >= 0) return;
    staticSprite_initialize(level, -1, col, row, OUTFIT_FENCE, frame, flags, bias);
}

// An across fence lies on the upper edge of its cell, so row 0 is the top border and passes only
// with allowBorder. Row MAZE_ROWS, the bottom edge, is refused either way.
void LevelObjects::addFence_horizontal(int level, int col, int row, bool allowBorder) {
    bool inside = col >= 0 && col < MAZE_COLS && row >= 1 && row < MAZE_ROWS;
    if (!inside && !(row == 0 && allowBorder)) return;
    addIfAbsent(level, col, row, ACROSS, FENCE_SHIFT_ACROSS, FENCE_BIAS);
    addIfAbsent(level, col, row, POST, FENCE_SHIFT_CORNER, 0);
    addIfAbsent(level, col + 1, row, POST, FENCE_SHIFT_CORNER, 0);
}

// An upright fence lies on the left edge of its cell, so here column 0 is the border that needs
// allowBorder, and the second post stands one row down.
void LevelObjects::addFence_vertical(int level, int col, int row, bool allowBorder) {
    bool inside = col >= 1 && col < MAZE_COLS && row >= 0 && row < MAZE_ROWS;
    if (!inside && !(col == 0 && allowBorder)) return;
    addIfAbsent(level, col, row, UPRIGHT, FENCE_SHIFT_CORNER, FENCE_BIAS);
    addIfAbsent(level, col, row, POST, FENCE_SHIFT_CORNER, 0);
    addIfAbsent(level, col, row + 1, POST, FENCE_SHIFT_CORNER, 0);
}

// Reads mazeData and the start cell, so parseMazeData has to have filled both for this level.
void LevelObjects::createLevelObjects(int level) {
    for (int index = MazeGeometry::MAZE_TEXT_LENGTH - 1; index >= 0; --index) {
        int col = MazeGrid::placeCol(index);
        int row = MazeGrid::placeRow(index);
        char16_t ch = mazeData[level][index];
        switch (ch) {
        case MazeGrid::WALL_ACROSS:
            addFence_horizontal(level, col, row, false);
            break;
        case MazeGrid::WALL_UPRIGHT:
            addFence_vertical(level, col, row, false);
            break;
        case MazeGrid::CIVILIAN:
            Civilians::civilian_initialize(level, col, row);
            break;
        case MazeGrid::BLOCK_V:
            staticSprite_initialize(level, -1, col, row, OUTFIT_DECORATION, DECORATION_V, AT_CELL_CENTRE, 0);
            break;
        case MazeGrid::BLOCK_W:
            staticSprite_initialize(level, -1, col, row, OUTFIT_DECORATION, DECORATION_W, AT_CELL_CENTRE, 0);
            break;
        case MazeGrid::START:
            // The hero and the sidekick are created once per room, at the start of its first maze.
            if (level == 0) {
                HeroSteps::mc_initialize(0, mazeStartCol[0], mazeStartRow[0], true, true);
                Sidekick::zorbit_initialize(0, mazeStartCol[0], mazeStartRow[0]);
            }
            break;
        default:
            if (ch >= u'0' && ch <= u'9') Civilians::civilian_initialize(level, col, row);
            break;
        }
    }
}

bool LevelObjects::hasDecoration(int level, int col, int row) {
    return findStatic(level, col, row, OUTFIT_DECORATION, DECORATION_W) >= 0 ||
           findStatic(level, col, row, OUTFIT_DECORATION, DECORATION_V) >= 0;
}

// A negative slot means findStatic found no piece, as on a border without a fence.
// spritesToResetCount is the index of the last entry, not a count, so it is -1 for an empty list.
void LevelObjects::listForReset(int slot) {
    if (slot < 0) return;
    spritesToReset_temp[++spritesToResetCount] = slot;
}

void LevelObjects::resetListed(int level) {
    for (int i = 0; i <= spritesToResetCount; ++i) sprite_reset(level, spritesToReset_temp[i], true, true);
}

// A side on the maze's edge counts as closed without a fence, because createLevelObjects puts none
// there. The corner cell (0,0) therefore needs only its right and bottom fences.
void LevelObjects::checkCorner(int level, int col, int row) {
    int top = findStatic(level, col, row, OUTFIT_FENCE, ACROSS);
    int left = findStatic(level, col, row, OUTFIT_FENCE, UPRIGHT);
    int right = findStatic(level, col + 1, row, OUTFIT_FENCE, UPRIGHT);
    int bottom = findStatic(level, col, row + 1, OUTFIT_FENCE, ACROSS);
    bool enclosed = (left >= 0 || col == 0) && (right >= 0 || col == LAST_COLUMN) && (top >= 0 || row == 0) &&
                    (bottom >= 0 || row == LAST_ROW);
    if (!enclosed) return;
    for (int piece : {top, left, right, bottom}) listForReset(piece);
    if (!hasDecoration(level, col, row))
        staticSprite_initialize(level, -1, col, row, OUTFIT_DECORATION, DECORATION_W, AT_CELL_CENTRE, 0);
}

// Runs its passes in a fixed order: closed cells first, then posts that lost their last fence,
// then the frames of the posts that remain.
void LevelObjects::sprite_finalizeLevelSprites(int level) {
    initSpritesToReset();
    // The corners are tested apart because the post search below misses some of them: the cell at
    // LAST_COLUMN in row 0 has no post at its upper right without a border fence.
    checkCorner(level, 0, 0);
    checkCorner(level, LAST_COLUMN, 0);
    checkCorner(level, 0, LAST_ROW);
    checkCorner(level, LAST_COLUMN, LAST_ROW);

    for (int slot = LAST_STATIC_SLOT; slot >= FIRST_STATIC_SLOT; --slot) {
        if (!isInUse(level, slot)) continue;
        int col = sprite_col[level][slot];
        int row = sprite_row[level][slot];
        bool isPost = sprite_outfit[level][slot] == OUTFIT_FENCE && sprite_frame[level][slot] == POST;
        // A post stands at the upper left of its cell and so names the cell to test. Cell (0,0)
        // may have no such post, so whatever sprite lies there stands in for it.
        if (!isPost && !(col == 0 && row == 0)) continue;
        auto fence = [&](int c, int r, int frame) { return findStatic(level, c, r, OUTFIT_FENCE, frame); };
        // Three more corner posts are needed; the one at the lower right may be absent for the
        // last cell, where two borders meet.
        bool enclosed = fence(col + 1, row, POST) >= 0 && fence(col, row + 1, POST) >= 0 &&
                        (fence(col + 1, row + 1, POST) >= 0 || (col == LAST_COLUMN && row == LAST_ROW));
        int top = fence(col, row, ACROSS);
        int left = fence(col, row, UPRIGHT);
        int right = fence(col + 1, row, UPRIGHT);
        int bottom = fence(col, row + 1, ACROSS);
        enclosed = enclosed && (top >= 0 || row == 0) && (left >= 0 || col == 0) &&
                   (right >= 0 || col == LAST_COLUMN) && (bottom >= 0 || row == LAST_ROW);
        if (!enclosed) continue;
        // A fence between two closed cells is listed by both. It must stay in place until the loop
        // ends, or the second cell would look open.
        for (int piece : {top, left, right, bottom}) listForReset(piece);
        // A cell that checkCorner or the maze text has already decorated keeps what it has.
        // Otherwise the frame follows the level: currentLevel 7 gives frame 1.
        if (!hasDecoration(level, col, row))
            staticSprite_initialize(level, -1, col, row, OUTFIT_DECORATION, currentLevel % 3, AT_CELL_CENTRE,
                                    0);
    }
    resetListed(level);

    // The list starts afresh, so the fences just reset are not reset a second time.
    initSpritesToReset();
    for (int slot = LAST_STATIC_SLOT; slot >= FIRST_STATIC_SLOT; --slot) {
        if (!isInUse(level, slot)) continue;
        int outfit = sprite_outfit[level][slot];
        int frame = sprite_frame[level][slot];
        // Frames 0 to 3 are the post frames; 4 and 5 are the fences themselves and stay out of
        // this pass.
        if (outfit < OUTFIT_FENCE || outfit > LAST_FENCE_OUTFIT || frame < 0 || frame > 3) continue;
        int col = sprite_col[level][slot];
        int row = sprite_row[level][slot];
        // Four fences can meet at a post: across ones from the left and right, upright ones from
        // below and above.
        bool touches = (col > 0 && findStatic(level, col - 1, row, ANY, ACROSS) >= 0) ||
                       findStatic(level, col, row, ANY, ACROSS) >= 0 ||
                       findStatic(level, col, row, ANY, UPRIGHT) >= 0 ||
                       (row > 0 && findStatic(level, col, row - 1, ANY, UPRIGHT) >= 0);
        if (!touches) listForReset(slot);
    }
    resetListed(level);

    for (int slot = LAST_STATIC_SLOT; slot >= FIRST_STATIC_SLOT; --slot) {
        if (!isInUse(level, slot) || sprite_outfit[level][slot] != OUTFIT_FENCE ||
            sprite_frame[level][slot] != POST)
            continue;
        int col = sprite_col[level][slot];
        int row = sprite_row[level][slot];
        if (col == 0 || row == 0) continue; // border fences may join these later
        bool right = findStatic(level, col, row, OUTFIT_FENCE, ACROSS) >= 0;
        bool left = findStatic(level, col - 1, row, OUTFIT_FENCE, ACROSS) >= 0;
        bool below = findStatic(level, col, row, OUTFIT_FENCE, UPRIGHT) >= 0;
        bool above = findStatic(level, col, row - 1, OUTFIT_FENCE, UPRIGHT) >= 0;
        // Only a post with exactly one fence is an end. With an across fence at (2,3) as its only
        // neighbour, the post at (3,3) finds it on the left and takes POST_END_LEFT.
        if (int(right) + int(left) + int(below) + int(above) != 1) continue;
        // From here on findStatic no longer finds this sprite as POST, so addIfAbsent would place
        // another post over it.
        sprite_frame[level][slot] = static_cast<byte>(left    ? POST_END_LEFT
                                                      : right ? POST_END_RIGHT
                                                              : POST_END_UPRIGHT);
    }
}

// Each maze looks only to its left and above, so a border shared by two mazes is fenced once, by
// the right or lower one.
void LevelObjects::addRoomBorderFences() {
    for (int b = roomNumLevels - 1; b >= 0; --b) {
        // Both offsets must be at least 1, as the map is read one cell left of and one cell above
        // the maze.
        int ox = roomLevelColOffset[b];
        int oy = roomLevelRowOffset[b];
        for (int r = 4; r >= 0; --r)
            if (roomMap[ox - 1][oy + r] > 0 && !RoomBuilding::isPathNeeded(b, 0, r, false))
                addFence_vertical(b, 0, r, true);
        for (int k = 5; k >= 0; --k)
            if (roomMap[ox + k][oy - 1] > 0 && !RoomBuilding::isPathNeeded(b, k, 0, true))
                addFence_horizontal(b, k, 0, true);
    }
}

} // namespace defaultpkg::quarn
