#pragma once

#include <random>
#include <set>
#include <string>

namespace mazes {

// A name for a maze of the garden at dusk, never one already taken.
std::string nameMaze(std::mt19937_64& rng, std::set<std::string>& taken);

} // namespace mazes
