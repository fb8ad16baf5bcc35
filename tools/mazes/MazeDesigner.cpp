/*
 * Builds one maze text to order by seeded trial and error. designMaze repeats a chain: layGround
 * draws walls, pocket, blocks, start and exit; designRoute walks a path through them;
 * placeCivilians sets the civilians on that path and moves them until the counted hardness nears
 * the target. The best candidate of the tries is kept, and writtenText gives it its final
 * spelling. Random choices share one generator, so adding, dropping or reordering a draw changes
 * what a seed yields. The grid text is the working state, and a MazeGraph is made from it when
 * links or routes are needed.
 */
#include "MazeDesigner.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace mazes {

namespace {

// This and the next value clamp the number of walls asked for. layWalls also turns down motifs
// that would pass the upper one, and playable refuses layouts beyond it, with an allowance for
// many blocks.
constexpr int MIN_INNER_WALLS = 4;
constexpr int MAX_INNER_WALLS = 20;
// Mean of the normal draw in designMaze; with the spread below, about two thirds of the draws fall
// between 12 and 19.
constexpr double TYPICAL_INNER_WALLS = 15.5;
constexpr double INNER_WALL_SPREAD = 3.5;
// A maze with fewer routes than this is a corridor, not a puzzle.
constexpr uint64_t FEWEST_ROUTES = 6;
// Floor that no route can use reads as filler.
constexpr int MOST_BLIND_CELLS = 3;
// Drawn separately for start and exit, and it matters only while both corners and other outer
// cells are free.
constexpr double CORNER_CHANCE = 0.29;
// Start and exit side by side make a dull maze; some are kept.
constexpr double NEIGHBOUR_ENDS_KEPT = 0.9;
// Chance that a draw looks for a cell on the outer ring. Draws that hit the wrong kind of cell are
// thrown away, so the share of blocks that end up there also depends on how many cells the ring
// has.
constexpr double OUTER_BLOCK_CHANCE = 0.2;
// Where registration is left to wall a block in, a side or so is written anyway.
constexpr double WRITTEN_BLOCK_SIDE_CHANCE = 0.15;
// layGround then picks one of three symmetries evenly, so each comes up in about 0.15 of the
// layouts.
constexpr double SYMMETRY_CHANCE = 0.45;
// Near enough to stop looking: it ends both the swapping of civilians in one layout and the tries
// over layouts.
constexpr double HARDNESS_TOLERANCE = 0.35;
constexpr int LAYOUT_TRIES = 80;
constexpr int CIVILIAN_MOVES = 40;
// Hardness at which the designed route sweeps the whole floor; easier mazes
// get shorter routes, give or take a little.
constexpr double HARDNESS_OF_FULL_SWEEP = 32;
constexpr double ROUTE_SHARE_SPREAD = 0.12;
constexpr double SHORTEST_ROUTE_SHARE = 0.1;
// A maze with a single loop leaves one choice to make.
constexpr int FEWEST_LOOPS = 2;
// Past this many blocks, each one more may bring an inner wall more.
constexpr int BLOCKS_WITHOUT_EXTRA_WALLS = 4;

using Rng = std::mt19937_64;

// An inner wall can be named from either of the two cells it parts, and both names lead to the
// same character in the text. Counts must therefore take one side only, as innerWalls does.
struct Wall {
    int cell;
    Direction side;
};

// layGround casts a number from 1 to 3 to this type, so NONE must stay first and the three real
// symmetries right after it.
enum class Symmetry { NONE, COLUMNS, ROWS, HALF_TURN };

// Where the quirks stand in every maze that carries them.
const int UNNUMBERED_CELL = cellId(3, 4);
constexpr int BLANK_POCKET_ROW = 4, BLANK_POCKET_FIRST = 1, BLANK_POCKET_LAST = 2;
const int BLANK_POCKET_CELLS[] = {cellId(BLANK_POCKET_FIRST, BLANK_POCKET_ROW),
                                  cellId(BLANK_POCKET_LAST, BLANK_POCKET_ROW)};
// Opened while the maze is laid out, so the pocket's two cells are one room.
const Wall BLANK_POCKET_DOOR = {BLANK_POCKET_CELLS[0], RIGHT};
// This block keeps its upper side open, beside a closed wall under the cell up and to its left.
// The post between those two wall places is where writtenText puts the dash.
const int LONE_DASH_BLOCK = cellId(2, 4);
const Wall LONE_DASH_WALL = {cellId(1, 3), DOWN};
const int LONE_DASH_POST_PLACE = textIndex(4, 8);

// A quirk that writes one wall place oddly: the wall as the game reads it,
// and what the text shows there.
struct WallQuirk {
    Quirk quirk;
    Wall wall;
    // layQuirkWalls applies this before routes are counted. The odd character goes in only at the
    // end, so hardness is measured on a plain wall or gap.
    bool closed;
    char written;
};
const WallQuirk WALL_QUIRKS[] = {
    {Quirk::HIDDEN_WALL, {cellId(3, 0), DOWN}, true, '+'},
    {Quirk::DOTTED_GAP_LOW, {cellId(4, 3), DOWN}, false, '.'},
    {Quirk::DOTTED_GAP_HIGH, {cellId(4, 1), DOWN}, false, '.'},
};

Direction opposite(Direction d) {
    switch (d) {
    case LEFT:
        return RIGHT;
    case RIGHT:
        return LEFT;
    case UP:
        return DOWN;
    case DOWN:
        return UP;
    }
    return d;
}

// Sides swap only along the axis that is flipped. In a grid five cells wide, COLUMNS turns the
// RIGHT side of (0, 1) into the LEFT side of (4, 1), while an UP or DOWN side stays as it is.
// HALF_TURN does both flips.
Wall mirrorWall(Wall w, Symmetry s) {
    int c = cellColumn(w.cell), r = cellRow(w.cell);
    bool cols = s == Symmetry::COLUMNS || s == Symmetry::HALF_TURN;
    bool rows = s == Symmetry::ROWS || s == Symmetry::HALF_TURN;
    if (cols) {
        c = CELL_COLUMNS - 1 - c;
        if (w.side == LEFT || w.side == RIGHT) w.side = opposite(w.side);
    }
    if (rows) {
        r = CELL_ROWS - 1 - r;
        if (w.side == UP || w.side == DOWN) w.side = opposite(w.side);
    }
    return {cellId(c, r), w.side};
}

int mirrorCell(int cell, Symmetry s) {
    return mirrorWall({cell, LEFT}, s).cell;
}

// Both ends are included, so index draws must pass size - 1.
int uniform(Rng& rng, int lo, int hi) {
    return std::uniform_int_distribution<int>(lo, hi)(rng);
}
bool chance(Rng& rng, double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

// An open grid: floor everywhere, a closed rim, and spaces at inner walls and posts. Posts are not
// right yet, since corners hold '-' here; writePosts settles them once the walls are final.
std::string blankText() {
    std::string text(TEXT_LENGTH, ' ');
    for (int y = 0; y < TEXT_ROWS; ++y)
        for (int x = 0; x < TEXT_COLUMNS; ++x) {
            char& c = text[textIndex(x, y)];
            if (onTopOrBottomEdge(y))
                c = '-';
            else if (onLeftOrRightEdge(x))
                c = '|';
            if (isCellPlace(x, y)) c = '.';
        }
    return text;
}

bool isInner(Wall w) {
    return neighbour(w.cell, w.side) >= 0;
}
char wallChar(Direction d) {
    return d == LEFT || d == RIGHT ? '|' : '-';
}

// The maze being drawn, with two sets beside the text. blocked and pocket are filled before or
// without any mark on the cells themselves, so code that marks a cell must also update the text
// where needed. Closing or opening an outer wall does nothing, which lets motifs and mirror images
// name any side without a check.
class Layout {
public:
    std::string text = blankText();
    CellSet blocked = 0;
    CellSet pocket = 0;

    bool closed(Wall w) const { return isClosedWallChar(text[wallPlace(w.cell, w.side)]); }
    void close(Wall w) {
        if (isInner(w)) text[wallPlace(w.cell, w.side)] = wallChar(w.side);
    }
    void open(Wall w) {
        if (isInner(w)) text[wallPlace(w.cell, w.side)] = ' ';
    }
    // Looking only right and down counts each shared wall once, from its left or upper cell.
    int innerWalls() const {
        int count = 0;
        for (int cell = 0; cell < CELL_COUNT; ++cell)
            for (Direction d : {RIGHT, DOWN})
                if (isInner({cell, d}) && closed({cell, d})) ++count;
        return count;
    }
    void enclose(int cell) {
        for (Direction d : DIRECTIONS) close({cell, d});
    }
    // The shift needs CELL_COUNT to stay below the 32 bits of the mask.
    CellSet floor() const { return ((1u << CELL_COUNT) - 1) & ~blocked & ~pocket; }
};

// Motifs return the walls they would add; symmetry adds their images.
std::vector<Wall> longWall(Rng& rng) {
    std::vector<Wall> walls;
    if (chance(rng, 0.5)) {
        int row = uniform(rng, 0, CELL_ROWS - 2), length = uniform(rng, 2, 4);
        // Half the runs are pushed against one end of the grid, and a free draw may land there
        // too. For length 3 in five columns, starts 0 to 2 are drawn, so about five runs in six
        // touch the outer wall.
        int from = chance(rng, 0.5) ? (chance(rng, 0.5) ? 0 : CELL_COLUMNS - length)
                                    : uniform(rng, 0, CELL_COLUMNS - length);
        for (int c = from; c < from + length; ++c) walls.push_back({cellId(c, row), DOWN});
    } else {
        int column = uniform(rng, 0, CELL_COLUMNS - 2), length = uniform(rng, 2, 5);
        int from = chance(rng, 0.5) ? (chance(rng, 0.5) ? 0 : CELL_ROWS - length)
                                    : uniform(rng, 0, CELL_ROWS - length);
        for (int r = from; r < from + length; ++r) walls.push_back({cellId(column, r), RIGHT});
    }
    return walls;
}

std::vector<Wall> elbow(Rng& rng) {
    // Two runs meeting at one post: the post below-right of cell (c, r).
    int c = uniform(rng, 0, CELL_COLUMNS - 2), r = uniform(rng, 0, CELL_ROWS - 2);
    int across = uniform(rng, 1, 3), along = uniform(rng, 1, 3);
    bool leftward = chance(rng, 0.5), upward = chance(rng, 0.5);
    std::vector<Wall> walls;
    for (int i = 0; i < across; ++i) {
        // The post lies between columns c and c + 1, so a leftward run starts at c and a rightward
        // one at c + 1; either way it touches the post. Pieces past the edge are dropped, which
        // shortens the run.
        int col = leftward ? c - i : c + 1 + i;
        if (col >= 0 && col < CELL_COLUMNS) walls.push_back({cellId(col, r), DOWN});
    }
    for (int i = 0; i < along; ++i) {
        int row = upward ? r - i : r + 1 + i;
        if (row >= 0 && row < CELL_ROWS) walls.push_back({cellId(c, row), RIGHT});
    }
    return walls;
}

std::vector<Wall> roomBoundary(int c0, int r0, int c1, int r1) {
    std::vector<Wall> walls;
    for (int c = c0; c <= c1; ++c) {
        walls.push_back({cellId(c, r0), UP});
        walls.push_back({cellId(c, r1), DOWN});
    }
    for (int r = r0; r <= r1; ++r) {
        walls.push_back({cellId(c0, r), LEFT});
        walls.push_back({cellId(c1, r), RIGHT});
    }
    // Outer walls stand already, and leaving them in would let room spend its door on a wall that
    // cannot open.
    std::erase_if(walls, [](Wall w) { return !isInner(w); });
    return walls;
}

std::vector<Wall> room(Rng& rng) {
    int width = uniform(rng, 1, 3), height = uniform(rng, 1, 3);
    // A single cell with one door would be a mere dead end, so it is widened to two cells.
    if (width * height < 2) width = 2;
    int c0 = uniform(rng, 0, CELL_COLUMNS - width), r0 = uniform(rng, 0, CELL_ROWS - height);
    std::vector<Wall> walls = roomBoundary(c0, r0, c0 + width - 1, r0 + height - 1);
    // A second door needs at least six inner walls. Later motifs may still close a door, which is
    // why playable checks connection afterwards.
    int doors = walls.size() > 5 && chance(rng, 0.4) ? 2 : 1;
    for (int i = 0; i < doors && !walls.empty(); ++i)
        walls.erase(walls.begin() + uniform(rng, 0, walls.size() - 1));
    return walls;
}

std::vector<Wall> comb(Rng& rng) {
    // A long wall with short teeth standing off it on one side.
    std::vector<Wall> walls;
    // Stopping at CELL_ROWS - 3 keeps the row below the wall inside the grid, where downward teeth
    // stand.
    int row = uniform(rng, 1, CELL_ROWS - 3), from = uniform(rng, 0, 1), length = uniform(rng, 3, 4);
    bool teethUp = chance(rng, 0.5);
    for (int c = from; c < std::min(CELL_COLUMNS, from + length); ++c)
        walls.push_back({cellId(c, row), DOWN});
    // Teeth stand two columns apart, leaving room between them, and stop short of the last column,
    // whose right side is the outer wall.
    for (int c = from + uniform(rng, 0, 1); c < std::min(CELL_COLUMNS - 1, from + length); c += 2)
        walls.push_back({cellId(c, teethUp ? row : row + 1), RIGHT});
    return walls;
}

using Motif = std::vector<Wall> (*)(Rng&);
// Repeats are weights: long walls and elbows come up a third of the time each, rooms and combs a
// sixth each.
constexpr Motif MOTIFS[] = {longWall, longWall, elbow, elbow, room, comb};

// Each motif is tried on a copy and kept whole or not at all, so symmetry is not broken by half a
// motif. The wanted number is where adding stops, not a cap: from 11 walls with 12 wanted, one
// motif may still lead to 20. After 30 attempts the layout may also be short of it.
void layWalls(Layout& layout, Rng& rng, Symmetry symmetry, int wanted) {
    for (int attempt = 0; attempt < 30 && layout.innerWalls() < wanted; ++attempt) {
        Motif motif = MOTIFS[uniform(rng, 0, std::size(MOTIFS) - 1)];
        std::vector<Wall> walls = motif(rng);
        Layout trial = layout;
        for (Wall w : walls) {
            trial.close(w);
            if (symmetry != Symmetry::NONE) trial.close(mirrorWall(w, symmetry));
        }
        if (trial.innerWalls() <= MAX_INNER_WALLS) layout = trial;
    }
}

bool floorConnected(const Layout& layout) {
    MazeGraph graph = MazeGraph::of(layout.text);
    CellSet floor = layout.floor();
    // Without floor there is no lowest bit to start the search from.
    if (!floor) return false;
    // Links into the pocket were closed when it was walled in.
    return (graph.reachableFrom(std::countr_zero(floor), ~floor) & floor) == floor;
}

// Independent loops, as links minus cells plus one. Each link is seen from both ends, hence the
// halving. An open square of four cells has 4 links and gives 1; two such squares sharing a side
// have 6 cells and 7 links and give 2. The formula holds only for floor in one piece, so
// floorConnected must be checked first.
int cyclomatic(const MazeGraph& graph, CellSet floor) {
    int links = 0;
    for (CellSet f = floor; f; f &= f - 1) links += std::popcount(graph.links[std::countr_zero(f)] & floor);
    return links / 2 - std::popcount(floor) + 1;
}

// May place fewer than asked when its attempts run out; layGround compares the count and drops
// such a layout.
void placeBlocks(Layout& layout, Rng& rng, Symmetry symmetry, int count, CellSet forbidden) {
    std::vector<int> chosen;
    for (int attempt = 0; attempt < 200 && static_cast<int>(chosen.size()) < count; ++attempt) {
        bool outer = chance(rng, OUTER_BLOCK_CHANCE);
        int cell = uniform(rng, 0, CELL_COUNT - 1);
        if (onOuterRing(cell) != outer || (forbidden >> cell & 1) || (layout.blocked >> cell & 1)) continue;
        int image = symmetry == Symmetry::NONE ? cell : mirrorCell(cell, symmetry);
        // The mirror image joins only if two blocks are still due and its cell is free. Otherwise
        // the block stands alone, so the count is met at the cost of symmetry.
        bool pair = image != cell && count - static_cast<int>(chosen.size()) >= 2 &&
                    !(forbidden >> image & 1) && !(layout.blocked >> image & 1);
        layout.blocked |= 1u << cell;
        chosen.push_back(cell);
        if (pair) {
            layout.blocked |= 1u << image;
            chosen.push_back(image);
        }
    }
}

void writeBlocks(Layout& layout, Rng& rng, bool leaveWallsOpen, int sparedCell, Direction sparedSide) {
    std::vector<int> cells;
    for (CellSet b = layout.blocked; b; b &= b - 1) cells.push_back(std::countr_zero(b));
    char look = chance(rng, 0.58) ? 'W' : 'V';
    for (int cell : cells) {
        // The two looks mostly alternate, so rows of blocks read as a pattern.
        layout.text[textIndexOfCell(cell)] = look;
        if (chance(rng, 0.6)) look = look == 'W' ? 'V' : 'W';
        // A sparedCell of -1 matches no cell. For a real one the spared side is opened outright,
        // since a motif may have closed it earlier.
        if (cell == sparedCell) {
            for (Direction d : DIRECTIONS)
                if (d != sparedSide) layout.close({cell, d});
            layout.open({cell, sparedSide});
        } else if (!leaveWallsOpen) {
            layout.enclose(cell);
        } else {
            // Walls that motifs already laid around the block stay, so even here all its sides can
            // end up closed; playable refuses the layout if no block has an open side.
            for (Direction d : DIRECTIONS)
                if (chance(rng, WRITTEN_BLOCK_SIDE_CHANCE)) layout.close({cell, d});
        }
    }
}

struct Ends {
    int start, exit;
};

std::optional<Ends> chooseEnds(Rng& rng, CellSet floor, EndsPlacement placement) {
    std::vector<int> ring, corners;
    for (int cell = 0; cell < CELL_COUNT; ++cell)
        if (onOuterRing(cell) && (floor >> cell & 1)) (isCorner(cell) ? corners : ring).push_back(cell);
    auto pick = [&]() {
        // ring holds the outer cells that are not corners. If one list is empty, the other is used
        // without a draw.
        const std::vector<int>& from =
            (!corners.empty() && (ring.empty() || chance(rng, CORNER_CHANCE))) ? corners : ring;
        return from[uniform(rng, 0, from.size() - 1)];
    };
    for (int attempt = 0; attempt < 100; ++attempt) {
        int s = pick(), e = pick();
        if (s == e) continue;
        if (cellDistance(s, e) == 1 && !chance(rng, NEIGHBOUR_ENDS_KEPT)) continue;
        bool column = cellColumn(s) == cellColumn(e), row = cellRow(s) == cellRow(e);
        // The last branch stands for a shared row. Start and exit differ by now, so a shared
        // column or row means two separate cells on it.
        bool fits = placement == EndsPlacement::ACROSS        ? !column && !row
                    : placement == EndsPlacement::SAME_COLUMN ? column
                                                              : row;
        if (fits) return Ends{s, e};
    }
    return std::nullopt;
}

// A self-avoiding walk from start to exit of about the wanted length. Long
// walks hug the walls (fewest onward choices first), short ones head home.
std::vector<int> sampleRoute(Rng& rng, const MazeGraph& graph, int start, int exit, int wanted,
                             CellSet mustVisit) {
    std::vector<int> best;
    for (int attempt = 0; attempt < 60; ++attempt) {
        std::vector<int> route{start};
        CellSet visited = 1u << start;
        int cell = start;
        while (cell != exit) {
            std::vector<int> options;
            for (CellSet o = graph.links[cell] & ~visited; o; o &= o - 1) {
                int next = std::countr_zero(o);
                // A step is allowed only if the exit can still be reached without crossing the
                // path so far. This keeps the walk from shutting itself in.
                if (next == exit || (graph.reachableFrom(next, visited) >> exit & 1)) options.push_back(next);
            }
            if (options.empty()) break;
            // Before the wanted length is reached, the exit is taken only when nothing else is
            // left; afterwards it is taken as soon as it is next to the walk.
            bool hurry = static_cast<int>(route.size()) >= wanted;
            auto exitIt = std::find(options.begin(), options.end(), exit);
            if (exitIt != options.end() && (hurry || options.size() == 1)) {
                cell = exit;
            } else {
                // At least one other option remains here, as the branch above takes the exit when
                // it stands alone.
                if (exitIt != options.end()) options.erase(exitIt);
                std::shuffle(options.begin(), options.end(), rng);
                // The stable sort keeps the shuffled order among equals, so ties are still broken
                // at random.
                if (!hurry && chance(rng, 0.7)) {
                    auto onward = [&](int c) { return std::popcount(graph.links[c] & ~visited); };
                    std::stable_sort(options.begin(), options.end(),
                                     [&](int a, int b) { return onward(a) < onward(b); });
                }
                cell = options.front();
            }
            route.push_back(cell);
            visited |= 1u << cell;
        }
        // A walk that misses a required cell is thrown away. If none of the attempts fits, the
        // result is empty, which designMaze catches by its length check.
        if (cell != exit || (visited & mustVisit) != mustVisit) continue;
        auto distance = [&](const std::vector<int>& r) {
            return std::abs(static_cast<int>(r.size()) - wanted);
        };
        if (best.empty() || distance(route) < distance(best)) best = route;
        if (distance(best) == 0) break;
    }
    return best;
}

void scatterOuterPosts(std::string& text, Rng& rng) {
    // Where an inner wall meets the outer wall, writers often kept the outer
    // line going; the game reads no post, so both spellings stand.
    for (int y = 0; y < TEXT_ROWS; y += 2)
        for (int x = 0; x < TEXT_COLUMNS; x += 2) {
            bool topOrBottom = onTopOrBottomEdge(y) && !onLeftOrRightEdge(x);
            bool side = onLeftOrRightEdge(x) && !onTopOrBottomEdge(y);
            char& post = text[textIndex(x, y)];
            // Only a '+' is replaced, so writePosts must have run before. Corners meet neither
            // condition and are left alone.
            if (post == '+' && (topOrBottom || side) && chance(rng, 0.28)) post = topOrBottom ? '-' : '|';
        }
}

struct Candidate {
    std::string text;
    RouteCount routes;
    double hardness;
    int blindCells;
};

// Civilians all carry '0' while places are tried out; numberCivilians gives the final numbers once
// the fastest rescue is known.
std::string withCivilians(const std::string& base, const std::vector<int>& cells) {
    std::string text = base;
    for (int cell : cells) text[textIndexOfCell(cell)] = '0';
    return text;
}

bool acceptable(const MazeOrder& order, const Candidate& c) {
    return c.routes.fullRescues >= 1 && c.routes.fullRescues <= static_cast<uint64_t>(order.mostRescues) &&
           c.routes.routes >= FEWEST_ROUTES && c.blindCells <= MOST_BLIND_CELLS &&
           c.hardness >= order.lowestHardness && c.hardness <= order.highestHardness;
}

// The penalty puts broken limits behind any ordinary miss in hardness: an acceptable maze 3 off
// scores 3, one exactly on target with too many rescues scores 1000. It also keeps such a maze
// from passing the tolerance that ends the search.
double miss(const MazeOrder& order, const Candidate& c) {
    double m = std::abs(c.hardness - order.targetHardness);
    if (!acceptable(order, c)) m += 1000;
    return m;
}

Candidate evaluate(const std::string& text) {
    MazeGraph graph = MazeGraph::of(text);
    Candidate c{text, countRoutes(graph), 0, 0};
    c.hardness = c.routes.hardness();
    // Cells that can be reached from the start but lie on no route count as blind.
    c.blindCells = std::popcount(graph.reachableFrom(graph.start, 0) & ~c.routes.walkable);
    return c;
}

// The walls, blocks, start and exit of one try, before any civilian.
struct Ground {
    Layout layout;
    CellSet reserved = 0; // kept free of start, exit and moved civilians
    Ends ends{};
};

void wallInPocket(Layout& layout, const MazeOrder& order, Rng& rng) {
    if (order.quirk == Quirk::BLANK_POCKET) {
        // The pocket must be walled before motifs are laid. They only add walls, so they cannot
        // break into it, but they may part its two cells, which layQuirkWalls puts right.
        for (int cell : BLANK_POCKET_CELLS) layout.pocket |= 1u << cell;
        for (Wall w : roomBoundary(BLANK_POCKET_FIRST, BLANK_POCKET_ROW, BLANK_POCKET_LAST, BLANK_POCKET_ROW))
            layout.close(w);
    } else if (order.pocket) {
        int cell = uniform(rng, 0, CELL_COUNT - 1);
        layout.pocket = 1u << cell;
        layout.enclose(cell);
    }
}

// The walls the quirks set as the game reads them, before the blocks go in.
void layQuirkWalls(Layout& layout, Quirk quirk) {
    if (quirk == Quirk::BLANK_POCKET) layout.open(BLANK_POCKET_DOOR);
    for (const WallQuirk& q : WALL_QUIRKS) {
        if (quirk != q.quirk) continue;
        if (q.closed)
            layout.close(q.wall);
        else
            layout.open(q.wall);
    }
    if (quirk == Quirk::LONE_DASH_POST) {
        // This block counts towards the number ordered, and layGround asks placeBlocks for the
        // remainder. An order with this quirk must therefore ask for at least one block, or its
        // tries all fail.
        layout.blocked |= 1u << LONE_DASH_BLOCK;
        layout.close(LONE_DASH_WALL);
    }
}

bool anyBlockWallOpen(const Layout& layout) {
    for (CellSet b = layout.blocked; b; b &= b - 1)
        for (Direction d : DIRECTIONS)
            if (isInner({std::countr_zero(b), d}) && !layout.closed({std::countr_zero(b), d})) return true;
    return false;
}

// A layout worth a route: not crowded, all of one piece, with at least two
// loops, and within the game's sprites.
bool playable(const Layout& layout, const MazeOrder& order) {
    if (order.openBlockWalls && !anyBlockWallOpen(layout)) return false;
    // With 6 blocks the limit is 20 + 2 = 22 walls.
    if (layout.innerWalls() > MAX_INNER_WALLS + std::max(0, order.blocked - BLOCKS_WITHOUT_EXTRA_WALLS))
        return false;
    if (!floorConnected(layout)) return false;
    if (cyclomatic(MazeGraph::of(layout.text), layout.floor()) < FEWEST_LOOPS) return false;
    return staticSpriteCount(layout.text) <= MAX_STATIC_SPRITES;
}

std::optional<Ground> layGround(const MazeOrder& order, Rng& rng,
                                std::normal_distribution<double>& wallCount) {
    Ground ground;
    Layout& layout = ground.layout;
    Symmetry symmetry = Symmetry::NONE;
    if (chance(rng, SYMMETRY_CHANCE)) symmetry = static_cast<Symmetry>(uniform(rng, 1, 3));
    wallInPocket(layout, order, rng);
    // Reserved cells take no block, start or exit, and sampleRoute must pass through them.
    if (order.quirk == Quirk::UNNUMBERED_CIVILIAN) ground.reserved |= 1u << UNNUMBERED_CELL;
    int wanted = std::clamp(static_cast<int>(std::lround(wallCount(rng))), MIN_INNER_WALLS, MAX_INNER_WALLS);
    // The walled maze is what the player meets, so blocks count with their sides.
    int blockWalls = 2 * order.blocked;
    // Each block is reckoned as two walls: with 16 wanted and 3 blocks, motifs are asked for 10.
    layWalls(layout, rng, symmetry, std::max(MIN_INNER_WALLS, wanted - blockWalls));
    // Has to follow the motifs, which could otherwise close a gap that a quirk needs open.
    layQuirkWalls(layout, order.quirk);
    int sparedCell = order.quirk == Quirk::LONE_DASH_POST ? LONE_DASH_BLOCK : -1;
    placeBlocks(layout, rng, symmetry, order.blocked - std::popcount(layout.blocked),
                layout.pocket | ground.reserved);
    if (std::popcount(layout.blocked) != order.blocked) return std::nullopt;
    writeBlocks(layout, rng, order.openBlockWalls, sparedCell, UP);
    if (!playable(layout, order)) return std::nullopt;
    std::optional<Ends> ends = chooseEnds(rng, layout.floor() & ~ground.reserved, order.ends);
    if (!ends) return std::nullopt;
    ground.ends = *ends;
    layout.text[textIndexOfCell(ends->start)] = 'S';
    layout.text[textIndexOfCell(ends->exit)] = 'E';
    return ground;
}

// A route from start to exit whose share of the floor grows with the hardness asked.
std::vector<int> designRoute(const MazeOrder& order, Rng& rng, const Ground& ground) {
    int floorCells = std::popcount(ground.layout.floor());
    // Half the full-sweep hardness, 16, gives a share of 0.5, give or take 0.12. On 26 floor cells
    // that asks for 10 to 16 cells.
    double share =
        std::clamp(order.targetHardness / HARDNESS_OF_FULL_SWEEP +
                       std::uniform_real_distribution<double>(-ROUTE_SHARE_SPREAD, ROUTE_SHARE_SPREAD)(rng),
                   SHORTEST_ROUTE_SHARE, 1.0);
    // The route must hold the civilians plus start and exit. This is still a wish, since
    // sampleRoute may return a shorter walk.
    int length = std::max(order.civilians + 2, static_cast<int>(std::lround(share * floorCells)));
    return sampleRoute(rng, MazeGraph::of(ground.layout.text), ground.ends.start, ground.ends.exit, length,
                       ground.reserved);
}

// Civilians on the route's inner cells, swapped with spare cells of the route
// while that brings the maze nearer the hardness asked.
Candidate placeCivilians(const MazeOrder& order, Rng& rng, const std::string& text,
                         const std::vector<int>& route) {
    std::vector<int> slots(route.begin() + 1, route.end() - 1);
    std::shuffle(slots.begin(), slots.end(), rng);
    if (order.quirk == Quirk::UNNUMBERED_CIVILIAN) {
        // Erased first so that the cell is not listed twice, then put in front so that it is among
        // the chosen civilians.
        std::erase(slots, UNNUMBERED_CELL);
        slots.insert(slots.begin(), UNNUMBERED_CELL);
    }
    // Swaps start after the unnumbered civilian, which must keep its place.
    int fixed = order.quirk == Quirk::UNNUMBERED_CIVILIAN ? 1 : 0;
    // Needs a route of at least order.civilians + 2 cells; designMaze checks this before the call.
    std::vector<int> civilians(slots.begin(), slots.begin() + order.civilians);
    std::vector<int> spare(slots.begin() + order.civilians, slots.end());
    Candidate current = evaluate(withCivilians(text, civilians));
    for (int move = 0; move < CIVILIAN_MOVES && !spare.empty() && miss(order, current) > HARDNESS_TOLERANCE;
         ++move) {
        int i = uniform(rng, fixed, order.civilians - 1), j = uniform(rng, 0, spare.size() - 1);
        std::swap(civilians[i], spare[j]);
        Candidate trial = evaluate(withCivilians(text, civilians));
        // Only a strict gain is kept and any other swap is undone, so the miss never grows and
        // civilians always matches current.
        if (miss(order, trial) < miss(order, current))
            current = trial;
        else
            std::swap(civilians[i], spare[j]);
    }
    return current;
}

} // namespace

// Numbers follow the order of the route, and civilians off it keep their character. An '@' is
// passed over without using up a number. With SHARED_NUMBER the third civilian repeats the
// second's number, so four of them read 0, 1, 1, 2.
void numberCivilians(std::string& text, const std::vector<int>& route, Quirk quirk) {
    int number = 0;
    bool shared = false;
    for (int cell : route) {
        char& c = text[textIndexOfCell(cell)];
        if (!isCivilianChar(c) || c == '@') continue;
        if (quirk == Quirk::SHARED_NUMBER && !shared && number >= 2) {
            // The second of a pair keeps the number before it.
            shared = true;
            c = static_cast<char>('0' + number - 1);
            continue;
        }
        c = static_cast<char>('0' + number++);
    }
}

namespace {

// The text as it is written: civilians numbered along the fastest rescue,
// then the posts and the quirks that the plain format would not write.
std::string writtenText(const MazeOrder& order, Rng& rng, const Candidate& chosen) {
    std::string text = chosen.text;
    // Must come before numbering, which would otherwise give this civilian a digit.
    if (order.quirk == Quirk::UNNUMBERED_CIVILIAN) text[textIndexOfCell(UNNUMBERED_CELL)] = '@';
    numberCivilians(text, chosen.routes.bestRescue, order.quirk);
    if (order.quirk == Quirk::BLANK_POCKET)
        for (int cell : BLANK_POCKET_CELLS) text[textIndexOfCell(cell)] = ' ';
    writePosts(text);
    scatterOuterPosts(text, rng);
    // Quirk characters go in after writePosts, so the posts are worked out from the plain walls.
    for (const WallQuirk& q : WALL_QUIRKS)
        if (order.quirk == q.quirk) text[wallPlace(q.wall.cell, q.wall.side)] = q.written;
    if (order.quirk == Quirk::LONE_DASH_POST) text[LONE_DASH_POST_PLACE] = '-';
    return text;
}

} // namespace

std::optional<DesignedMaze> designMaze(const MazeOrder& order) {
    Rng rng(order.seed);
    // Shared by all tries, since a normal distribution may carry state from one draw to the next.
    std::normal_distribution<double> wallCount(TYPICAL_INNER_WALLS, INNER_WALL_SPREAD);
    std::optional<Candidate> best;
    for (int attempt = 0; attempt < LAYOUT_TRIES; ++attempt) {
        std::optional<Ground> ground = layGround(order, rng, wallCount);
        if (!ground) continue;
        std::vector<int> route = designRoute(order, rng, *ground);
        // Also catches the empty route returned when no walk was found.
        if (static_cast<int>(route.size()) < order.civilians + 2) continue;
        Candidate current = placeCivilians(order, rng, ground->layout.text, route);
        if (!best || miss(order, current) < miss(order, *best)) best = current;
        if (miss(order, *best) <= HARDNESS_TOLERANCE) break;
    }
    // The best candidate may still break a limit of the order. The caller then gets no maze and
    // has to cope with that.
    if (!best || !acceptable(order, *best)) return std::nullopt;
    // Routes and hardness were counted before the final spelling and are not counted again, so
    // writtenText must not change which ways are open.
    return DesignedMaze{writtenText(order, rng, *best), best->routes, best->hardness};
}

} // namespace mazes
