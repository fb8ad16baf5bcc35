#pragma once

#include <map>
#include <string>

#include "Bytes.h"
#include "Names.h"

namespace packer {

// Bundle files by name, as the packer writes them.
using BundleFiles = std::map<std::string, Bytes>;

// The property files: "colon" files hold key: value lines as bytes, "equals"
// files key=value lines with characters beyond ASCII as backslash-u escapes.
BundleFiles readPropertyFiles(const std::string& path);

// The sound table "audio" and the sound files it names, copied from beside it.
BundleFiles readSounds(const std::string& path, const Names& names);

// The table container "dbmeta", "db" and "dbgame": column-major tables of
// fixed-width big-endian fields, each with its resource group.
struct DatabaseTable {
    std::string entry;
    bool game = false; // in "dbgame", loaded with the resource groups
    int group = 0;
    std::vector<int> widths;
    std::vector<std::vector<std::int64_t>> rows;
};
BundleFiles writeDatabase(const std::vector<DatabaseTable>& tables, const std::string& file);
BundleFiles readDatabase(const std::string& path);

} // namespace packer
