/*
 * Builds a random maze name from three word lists, one of places, one of qualities and one of
 * owners. nameMaze rolls a pattern, lets pick draw a word from each list the pattern needs, and
 * tries again until the result is new. The caller's set is its only memory between calls, so the
 * same set must be passed for all mazes that may not share a name.
 */
#include "MazeNames.h"

#include <vector>

namespace mazes {

namespace {

const std::vector<std::string> PLACES = {
    "Glasshouse",   "Cold Frame",       "Potting Bench",   "Seed Drawer",     "Cloche Row",
    "Fern House",   "Vinery",           "Orangery",        "Palm House",      "Melon Pit",
    "Bean Rows",    "Herb Knot",        "Sundial Walk",    "Lily Pond",       "Rain Barrel",
    "Compost Heap", "Tool Shed",        "Wheelbarrow",     "Trellis",         "Arbour",
    "Pergola",      "Hedge Gap",        "Box Parterre",    "Rose Arch",       "Cucumber Frame",
    "Tomato House", "Fig Wall",         "Peach Case",      "Mushroom Cellar", "Root Store",
    "Onion Loft",   "Apple Shelf",      "Jam Pantry",      "Lantern Path",    "Moth Lamp",
    "Frog Steps",   "Snail Track",      "Worm Cast",       "Mole Hill",       "Bramble Patch",
    "Nettle Bed",   "Moss Bank",        "Dew Pond",        "Ditch",           "Water Butt",
    "Cistern",      "Stove House",      "Boiler Room",     "Propagator",      "Seed Tray",
    "Jar Shelf",    "Bell Jar",         "Greenhouse Roof", "Vine Cellar",     "Thyme Lawn",
    "Pea Sticks",   "Sweet Pea Wigwam", "Pumpkin Patch",   "Marrow Bed",      "Strawberry Net",
};

const std::vector<std::string> QUALITIES = {
    "Mossy",     "Dewy",    "Twilight",  "Dusky",       "Foggy",      "Damp",     "Sleepy",   "Crooked",
    "Muddy",     "Misty",   "Humid",     "Glowing",     "Whispering", "Creaking", "Dripping", "Leaky",
    "Overgrown", "Tangled", "Forgotten", "Lantern-Lit", "Moonlit",    "Shadowy",  "Quiet",    "Rusty",
    "Cracked",   "Steamy",  "Chilly",    "Starlit",     "Drowsy",     "Puddled",  "Sunken",   "Tidy",
    "Wobbly",    "Dappled", "Fragrant",  "Murky",       "Buzzing",    "Humming",  "Warm",     "Lopsided",
};

const std::vector<std::string> OWNERS = {
    "Glorp's",    "Grandmother's",  "The Gardener's", "The Murks'",     "Old Murk's",  "The Beetles'",
    "The Moths'", "The Newt's",     "The Toad's",     "The Hedgehog's", "The Snails'", "The Owl's",
    "The Slugs'", "The Seedlings'", "Mother Murk's",  "The Robin's",
};

// The bounds of the distribution are inclusive, hence size() - 1; an empty list would wrap that to
// a huge index. The reference points into the list itself, which lives as long as the program.
const std::string& pick(std::mt19937_64& rng, const std::vector<std::string>& list) {
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng)];
}

} // namespace

// The lists allow 16 * 60 names with an owner and 40 * 60 for each of the two quality patterns,
// 5760 in all. The loop ends only on a name not yet taken, so at least one must be left.
std::string nameMaze(std::mt19937_64& rng, std::set<std::string>& taken) {
    for (;;) {
        std::string name;
        // Six equal outcomes: one gives an owner, one gives "The" with a quality, and the other
        // four fall to the default, so two names in three are tried as plain quality and place.
        switch (std::uniform_int_distribution<int>(0, 5)(rng)) {
        case 0:
            name = pick(rng, OWNERS) + " " + pick(rng, PLACES);
            break;
        case 1:
            name = "The " + pick(rng, QUALITIES) + " " + pick(rng, PLACES);
            break;
        default:
            name = pick(rng, QUALITIES) + " " + pick(rng, PLACES);
            break;
        }
        // insert does the test and the reservation in one step: second is false for a name already
        // in the set, and a returned name is already recorded there.
        if (taken.insert(name).second) return name;
    }
}

} // namespace mazes
