// Turns the names file into the header of constant classes that the game includes.
#include <cstdio>
#include <fstream>

#include "Names.h"
#include "PackError.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s NAMES_FILE HEADER\n", argv[0]);
        return 2;
    }
    try {
        std::string header = packer::Names::load(argv[1]).header();
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out << header;
        if (!out) throw packer::PackError(argv[2], "file", "cannot be written");
    } catch (const packer::PackError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
