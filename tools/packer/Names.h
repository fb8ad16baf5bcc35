#pragma once

#include <map>
#include <string>
#include <vector>

#include <toml++/toml.h>

namespace packer {

// One kind of id (outfits, strings, ...): names and numbers, each defined once.
struct NameKind {
    std::string table;     // the table of the names file
    std::string className; // the generated class of constants
    int count;             // ids run from 0 to count - 1
    std::map<std::string, int> ids;
    std::map<int, std::string> byId;
    // The names file sets the count: one past the highest id named, below the
    // limit that `count` holds until the file is read. The header gives it
    // to the game as the class's COUNT.
    bool countedByNames = false;
};

// The names file that the content and the constant classes share.
class Names {
public:
    static Names load(const std::string& path);
    static Names parse(const std::string& text, const std::string& file);

    // The id of a name of a kind; an unknown name stops the build.
    int id(const std::string& kind, const std::string& name, const std::string& file,
           const std::string& entry) const;
    const NameKind& kind(const std::string& table) const;
    // A header of constant classes, one per kind, for the game's own code.
    std::string header() const;

private:
    std::vector<NameKind> kinds_;
};

// A TOML document, or a stop naming the file, line and reason.
toml::table parseToml(const std::string& text, const std::string& file);
toml::table loadToml(const std::string& path);
std::string readTextFile(const std::string& path);

} // namespace packer
