/*
 * Interprets a maze drawn as characters, in which cells, the walls between them and the posts at
 * wall ends take alternating places. Blocked cells first get their four walls closed in a copy,
 * and from that copy come both the graph of open steps and the sprite count. The rule check draws
 * on all of these and returns its findings as messages, an empty list meaning that the text
 * conforms. Most functions index the text directly, so its length has to be right beforehand; the
 * rule check tests that first. Mirroring and a normal form let two drawings be compared as the
 * same maze.
 */
#include "MazeGrid.h"

#include <algorithm>
#include <bit>
#include <set>

namespace mazes {

namespace {

constexpr char CELL_CHARS[] = ". SE0123456789@VW";

char at(const std::string& text, int x, int y) {
    return text[textIndex(x, y)];
}

} // namespace

// Places outside the drawing count as open, so a post on the edge can ask about all four sides
// without reading past the text.
bool wallClosedAt(const std::string& text, int x, int y) {
    if (x < 0 || y < 0 || x >= TEXT_COLUMNS || y >= TEXT_ROWS) return false;
    return isClosedWallChar(at(text, x, y));
}

// A post is a dash or a bar only in the middle of a straight wall. Ends, corners and junctions get
// '+': with just the left wall closed, or left and down, the result is '+'.
char conventionalPost(const std::string& text, int x, int y) {
    bool left = wallClosedAt(text, x - 1, y), right = wallClosedAt(text, x + 1, y);
    bool up = wallClosedAt(text, x, y - 1), down = wallClosedAt(text, x, y + 1);
    if (!left && !right && !up && !down) return ' ';
    if (left && right && !up && !down) return '-';
    if (up && down && !left && !right) return '|';
    return '+';
}

// Returns -1 past the edge. The column test matters because cells are numbered row by row: with
// five to a row, one step right of cell 4 would otherwise land on cell 5, at the start of the next
// row.
int neighbour(int cell, Direction direction) {
    int c = cellColumn(cell), r = cellRow(cell);
    switch (direction) {
    case LEFT:
        return c > 0 ? cell - 1 : -1;
    case RIGHT:
        return c < CELL_COLUMNS - 1 ? cell + 1 : -1;
    case UP:
        return r > 0 ? cell - CELL_COLUMNS : -1;
    case DOWN:
        return r < CELL_ROWS - 1 ? cell + CELL_COLUMNS : -1;
    }
    return -1;
}

// Adjacent cells share one wall place: the right of a cell is the left of the next. Cells lie
// inside the outer wall, so the index stays within the text for all four directions.
int wallPlace(int cell, Direction direction) {
    int k = textIndexOfCell(cell);
    switch (direction) {
    case LEFT:
        return k - 1;
    case RIGHT:
        return k + 1;
    case UP:
        return k - TEXT_COLUMNS;
    case DOWN:
        return k + TEXT_COLUMNS;
    }
    return k;
}

// Whatever the text has around a blocked cell is overwritten, so a block drawn with open walls and
// one drawn with closed walls lead to the same graph and sprite count. Posts are left as drawn.
std::string walledText(const std::string& text) {
    std::string walled = text;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (!isBlockedChar(text[textIndexOfCell(cell)])) continue;
        walled[wallPlace(cell, LEFT)] = '|';
        walled[wallPlace(cell, RIGHT)] = '|';
        walled[wallPlace(cell, UP)] = '-';
        walled[wallPlace(cell, DOWN)] = '-';
    }
    return walled;
}

MazeGraph MazeGraph::of(const std::string& text) {
    const std::string walled = walledText(text);
    MazeGraph graph;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        char c = walled[textIndexOfCell(cell)];
        if (isBlockedChar(c)) graph.blocked |= 1u << cell;
        if (isCivilianChar(c)) {
            graph.civilians |= 1u << cell;
            ++graph.civilianCount;
        }
        if (c == 'S') graph.start = cell;
        if (c == 'E') graph.exit = cell;
    }
    // A second pass, because a link depends on whether the neighbour is blocked and that cell may
    // come later in the order. Both cells look at the same wall place, so links run both ways.
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        if (graph.blocked >> cell & 1) continue;
        for (Direction d : DIRECTIONS) {
            int next = neighbour(cell, d);
            if (next < 0 || (graph.blocked >> next & 1)) continue;
            if (!isClosedWallChar(walled[wallPlace(cell, d)])) graph.links[cell] |= 1u << next;
        }
    }
    return graph;
}

// Floods outwards in waves, one bit per cell. Each wave drops cells already seen, so the frontier
// runs empty in the end. The starting cell is in the result even if avoid contains it.
CellSet MazeGraph::reachableFrom(int cell, CellSet avoid) const {
    CellSet seen = 1u << cell, frontier = seen;
    while (frontier) {
        CellSet next = 0;
        // f &= f - 1 clears the lowest set bit, whose number countr_zero has just given: for
        // binary 10100 the loop visits cells 2 and 4.
        for (CellSet f = frontier; f; f &= f - 1) next |= links[std::countr_zero(f)];
        next &= ~seen & ~avoid;
        seen |= next;
        frontier = next;
    }
    return seen;
}

// Adds up inner wall pieces, the distinct posts at their ends and one decoration per blocked cell.
// A blocked cell away from the edge with no other walls near costs 4 + 4 + 1 = 9. The outer wall
// itself is not counted, but a post on it is once an inner wall touches it.
int staticSpriteCount(const std::string& text) {
    const std::string walled = walledText(text);
    // A set, because walls that meet share a post: three pieces in a row need four posts, not six.
    std::set<int> posts;
    int pieces = 0, decorations = 0;
    for (int y = 1; y < TEXT_ROWS - 1; ++y) {
        for (int x = 1; x < TEXT_COLUMNS - 1; ++x) {
            if (isCellPlace(x, y)) {
                if (isBlockedChar(at(walled, x, y))) ++decorations;
                continue;
            }
            if (isPostPlace(x, y)) continue;
            char c = at(walled, x, y);
            // A '+' or '.' in a wall place adds no piece and no posts.
            if (c != '-' && c != '|') continue;
            ++pieces;
            if (isVerticalWallPlace(x, y)) {
                posts.insert(textIndex(x, y - 1));
                posts.insert(textIndex(x, y + 1));
            } else {
                posts.insert(textIndex(x - 1, y));
                posts.insert(textIndex(x + 1, y));
            }
        }
    }
    return pieces + static_cast<int>(posts.size()) + decorations;
}

// Call this after the walls are final, since each post is worked out from the wall places beside
// it. Those are not posts themselves, so the order of the loop does not affect the result.
void writePosts(std::string& text) {
    for (int y = 0; y < TEXT_ROWS; y += 2) {
        for (int x = 0; x < TEXT_COLUMNS; x += 2) text[textIndex(x, y)] = conventionalPost(text, x, y);
    }
}

std::vector<std::string> ruleBreaches(const std::string& text) {
    std::vector<std::string> breaches;
    auto breach = [&](std::string reason) { breaches.push_back(std::move(reason)); };
    if (text.size() != TEXT_LENGTH) {
        breach("has " + std::to_string(text.size()) + " characters, not " + std::to_string(TEXT_LENGTH));
        // Everything below indexes by row and column, so a wrong length ends the check here.
        return breaches;
    }
    auto where = [](int x, int y) {
        return " at row " + std::to_string(y) + ", column " + std::to_string(x);
    };
    for (int y = 0; y < TEXT_ROWS; ++y) {
        for (int x = 0; x < TEXT_COLUMNS; ++x) {
            char c = at(text, x, y);
            bool outer = onLeftOrRightEdge(x) || onTopOrBottomEdge(y);
            if (isCellPlace(x, y)) {
                if (std::string_view(CELL_CHARS).find(c) == std::string_view::npos)
                    breach(std::string("cell holds '") + c + "'" + where(x, y));
            } else if (isPostPlace(x, y)) {
                // Corners must be '+'; other edge posts may also continue the line of their edge;
                // inner posts may be blank as well.
                bool fits = onLeftOrRightEdge(x) && onTopOrBottomEdge(y) ? c == '+'
                            : onTopOrBottomEdge(y)                       ? (c == '-' || c == '+')
                            : onLeftOrRightEdge(x)
                                ? (c == '|' || c == '+')
                                : std::string_view("+-| ").find(c) != std::string_view::npos;
                if (!fits) breach(std::string("post holds '") + c + "'" + where(x, y));
            } else {
                char wall = isVerticalWallPlace(x, y) ? '|' : '-';
                bool fits = outer ? c == wall : (c == wall || c == ' ' || c == '+' || c == '.');
                if (!fits)
                    breach(std::string(outer ? "outer wall" : "wall place") + " holds '" + c + "'" +
                           where(x, y));
            }
        }
    }
    // Posts are judged with the blocks walled in, so a '-' post passes when one of its walls is
    // closed only by the block beside it.
    const std::string walled = walledText(text);
    for (int y = 2; y < TEXT_ROWS - 2; y += 2) {
        for (int x = 2; x < TEXT_COLUMNS - 2; x += 2) {
            char c = at(walled, x, y);
            if (c == '-' && !(wallClosedAt(walled, x - 1, y) && wallClosedAt(walled, x + 1, y)))
                breach("post '-' without both horizontal walls" + where(x, y));
            if (c == '|' && !(wallClosedAt(walled, x, y - 1) && wallClosedAt(walled, x, y + 1)))
                breach("post '|' without both vertical walls" + where(x, y));
        }
    }
    int starts = 0, exits = 0;
    std::set<int> digits;
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
        char c = text[textIndexOfCell(cell)];
        if (c == 'S' || c == 'E') {
            (c == 'S' ? starts : exits)++;
            if (!onOuterRing(cell)) breach(std::string("'") + c + "' on an inner cell");
        }
        if (c >= '0' && c <= '9') digits.insert(c - '0');
    }
    if (starts != 1) breach(std::to_string(starts) + " starts, not one");
    if (exits != 1) breach(std::to_string(exits) + " exits, not one");
    // The digits are distinct and sorted, so starting at 0 and ending at size - 1 proves there is
    // no gap. {0, 2} fails as 2 is not 1, and {1, 2} fails at its start. A number used twice is
    // allowed.
    if (!digits.empty() && (*digits.begin() != 0 || *digits.rbegin() != static_cast<int>(digits.size()) - 1))
        breach("civilian numbers leave a gap");
    MazeGraph graph = MazeGraph::of(text);
    if (graph.civilianCount < MIN_CIVILIANS || graph.civilianCount > MAX_CIVILIANS)
        breach(std::to_string(graph.civilianCount) + " civilians, not " + std::to_string(MIN_CIVILIANS) +
               " to " + std::to_string(MAX_CIVILIANS));
    // With several starts or none, graph.start would not name one definite cell to flood from.
    if (starts == 1 && exits == 1) {
        CellSet reach = graph.reachableFrom(graph.start, 0);
        if (!(reach >> graph.exit & 1)) breach("the exit cannot be reached from the start");
        if ((graph.civilians & reach) != graph.civilians)
            breach("a civilian cannot be reached from the start");
    }
    if (int sprites = staticSpriteCount(text); sprites > MAX_STATIC_SPRITES)
        breach("needs " + std::to_string(sprites) + " static sprites, more than " +
               std::to_string(MAX_STATIC_SPRITES));
    return breaches;
}

// Both sizes are odd, so a place and its mirror image have the same parity: column 1 takes from
// column 9, and cells, walls and posts land on their own kind.
std::string mirrored(const std::string& text, bool columns, bool rows) {
    std::string out = text;
    for (int y = 0; y < TEXT_ROWS; ++y)
        for (int x = 0; x < TEXT_COLUMNS; ++x) {
            int sx = columns ? TEXT_COLUMNS - 1 - x : x, sy = rows ? TEXT_ROWS - 1 - y : y;
            out[textIndex(x, y)] = text[textIndex(sx, sy)];
        }
    return out;
}

// Gives the same key to a maze, its mirror images and each of these with start and exit exchanged.
// Of the eight forms the smallest string wins, so it does not matter which one was passed in.
std::string mirrorKey(const std::string& text) {
    auto canonical = [](std::string t, bool swapEnds) {
        // Posts, civilian numbers and the two ways to write an open place are levelled out, so
        // that mazes differing just in these still count as twins.
        for (int y = 0; y < TEXT_ROWS; y += 2)
            for (int x = 0; x < TEXT_COLUMNS; x += 2) t[textIndex(x, y)] = '+';
        for (char& c : t) {
            if (swapEnds && (c == 'S' || c == 'E'))
                c = c == 'S' ? 'E' : 'S';
            else if (isCivilianChar(c))
                c = '@';
            else if (c == ' ' || c == '.')
                c = ' ';
        }
        return t;
    };
    std::string best;
    for (int m = 0; m < 4; ++m)
        for (bool swapEnds : {false, true}) {
            std::string key = canonical(mirrored(text, m & 1, m & 2), swapEnds);
            if (best.empty() || key < best) best = key;
        }
    return best;
}

std::vector<std::string> textRows(const std::string& text) {
    std::vector<std::string> rows;
    for (int y = 0; y < TEXT_ROWS; ++y) rows.push_back(text.substr(textIndex(0, y), TEXT_COLUMNS));
    return rows;
}

} // namespace mazes
