// Turns the catalogue file into the two headers the game is built from:
// the names of the maze constants, and the texts with their level properties.
// A maze that breaks a rule stops the build with its file, line, entry and reason.
//
//   maze-compiler <catalogue file> <names header> <table header>

#include "CataloguePlan.h"
#include "MazeFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using namespace mazes;

namespace {

const char* GENERATED_NOTE =
    "// Made by maze-compiler from the catalogue file; change that file, not this one.\n";

std::string namesHeader(const std::vector<MazeEntry>& entries) {
    std::ostringstream out;
    out << "#pragma once\n\n" << GENERATED_NOTE << "\n";
    out << "// MAZE(index, constant)\n#define GLORP_EACH_MAZE_CONSTANT(MAZE) \\\n";
    for (const MazeEntry& e : entries)
        out << "    MAZE(" << e.index << ", L" << e.index << "_" << e.label << ") \\\n";
    out << "\n";
    return out.str();
}

std::string tableHeader(const std::vector<MazeEntry>& entries) {
    std::ostringstream out;
    out << "#pragma once\n\n" << GENERATED_NOTE << "\n";
    out << "// MAZE(index, constant, text, difficulty, par time in ms)\n#define GLORP_EACH_MAZE(MAZE) \\\n";
    for (const MazeEntry& e : entries)
        out << "    MAZE(" << e.index << ", L" << e.index << "_" << e.label << ", u\"" << e.text << "\", "
            << e.difficulty << ", " << e.parMs << ") \\\n";
    out << "\n";
    return out.str();
}

// Written beside the target and renamed, so a stopped build never leaves half a header.
bool writeWhole(const std::string& path, const std::string& content) {
    std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path());
    std::filesystem::path partial = target;
    partial += ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out << content;
        if (!out.flush()) return false;
    }
    std::error_code error;
    std::filesystem::rename(partial, target, error);
    return !error;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <catalogue file> <names header> <table header>\n", argv[0]);
        return 2;
    }
    std::string fileName = argv[1];
    std::ifstream in(fileName);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", fileName.c_str());
        return 1;
    }
    CatalogueFile file = readCatalogue(in, fileName);
    std::vector<std::string> errors = catalogueBreaches(file, fileName, CATALOGUE_SIZE);
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!errors.empty()) return 1;
    if (!writeWhole(argv[2], namesHeader(file.entries)) || !writeWhole(argv[3], tableHeader(file.entries))) {
        std::fprintf(stderr, "cannot write the maze headers\n");
        return 1;
    }
    return 0;
}
