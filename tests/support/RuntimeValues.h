/*
 * Converts between C++ strings and the runtime's strings and byte arrays.
 */
#pragma once

#include "com/tallowmere/memory/Array.h"
#include "java/lang/String.h"

#include <string>

namespace testing_support {

// `units` must end with a zero, as no length is passed.
inline com::tallowmere::memory::Reference<java::lang::String> text(const char16_t* units) {
    return new java::lang::String(units);
}

// The length comes from the string, so zero bytes inside it are kept.
inline com::tallowmere::memory::ArrayReference<char> bytes(const std::string& from) {
    com::tallowmere::memory::ArrayReference<char> array =
        new com::tallowmere::memory::Array<char>(static_cast<int>(from.size()));
    for (size_t index = 0; index < from.size(); ++index) array[static_cast<int>(index)] = from[index];
    return array;
}

// `count` must not exceed the array's length; zero or less gives an empty string without touching
// the array.
inline std::string stringOf(const com::tallowmere::memory::ArrayReference<char>& array, int count) {
    return count > 0 ? std::string(array.data(), count) : std::string();
}

} // namespace testing_support
