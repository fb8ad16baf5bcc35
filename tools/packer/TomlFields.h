#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include <toml++/toml.h>

#include "PackError.h"

namespace packer {

// Readers of the fields of a content file: what does not fit stops the
// build, naming the file and the entry.

inline void allowOnly(const toml::table& table, const std::set<std::string>& keys, const std::string& file,
                      const std::string& entry) {
    for (const auto& [key, value] : table)
        if (!keys.count(std::string(key.str())))
            throw PackError(file, entry, "unknown key " + std::string(key.str()));
}

inline std::string textOf(const toml::node* node, const std::string& file, const std::string& entry,
                          const std::string& need = "needs a text") {
    std::optional<std::string> v = node ? node->value<std::string>() : std::nullopt;
    if (!v) throw PackError(file, entry, need);
    return *v;
}

inline int integer(const toml::node* node, int low, int high, const std::string& file,
                   const std::string& entry) {
    std::optional<std::int64_t> v = node ? node->value<std::int64_t>() : std::nullopt;
    if (!v || *v < low || *v > high)
        throw PackError(file, entry,
                        "needs a number from " + std::to_string(low) + " to " + std::to_string(high));
    return static_cast<int>(*v);
}

// The text under a key of a table; the stop names the key.
inline std::string textOf(const toml::table& table, const char* key, const std::string& file,
                          const std::string& entry) {
    return textOf(table.get(key), file, entry + "." + key);
}

// The number under a key of a table, or the fallback where the key is absent.
inline int integerOr(const toml::table& table, const char* key, int low, int high, int fallback,
                     const std::string& file, const std::string& entry) {
    const toml::node* node = table.get(key);
    return node ? integer(node, low, high, file, entry + "." + key) : fallback;
}

} // namespace packer
