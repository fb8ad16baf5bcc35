#pragma once

#include "MazeFile.h"

#include <cstdio>
#include <vector>

namespace mazes {

// The figures by which a catalogue is judged: cells, walls, posts, civilians,
// blocks, start and exit, pockets, and per band the routes and par times.
void printProfile(const std::vector<MazeEntry>& entries, std::FILE* out);
// A dozen mazes of each band, drawn with their figures, for reading.
void printSample(const std::vector<MazeEntry>& entries, std::FILE* out);

} // namespace mazes
