#pragma once

// The catalogue file: every maze drawn as its 13 rows under a short header.
//
//   maze 17: Dewdrop Cold Frame
//   label: DEWDROP_COLD_FRAME      (optional; made from the name when absent)
//   difficulty: 212
//   par: 12350
//   +---------+
//   ...
//
// Lines starting with "#" outside an entry are comments.

#include <iosfwd>
#include <string>
#include <vector>

namespace mazes {

struct MazeEntry {
    int index = -1;
    std::string name;
    std::string label;
    int difficulty = 0;
    int parMs = 0;
    std::string text;
    int line = 0; // where the entry starts, for messages
};

struct CatalogueFile {
    std::vector<MazeEntry> entries;
    std::vector<std::string> errors; // "file:line: maze N: reason"
};

CatalogueFile readCatalogue(std::istream& in, const std::string& fileName);
// Everything that keeps the file from being the game's catalogue: the errors
// of reading, then the wrong count, order, labels, word limits, mirror twins
// and mazes where no route frees everyone.
std::vector<std::string> catalogueBreaches(const CatalogueFile& file, const std::string& fileName,
                                           size_t mazes);
void writeCatalogue(std::ostream& out, const std::vector<MazeEntry>& entries, const std::string& preamble);
std::string labelFromName(const std::string& name);

} // namespace mazes
