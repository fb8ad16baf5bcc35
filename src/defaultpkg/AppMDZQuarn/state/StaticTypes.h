#pragma once

#include "com/tallowmere/memory/Array.h"
#include "java/lang/String.h"

#include <initializer_list>

// The vocabulary of the game class's statics: handles, nested arrays and
// the helpers that give them their start values. Every static is zero or
// null when the program loads; a start value other than that is set by its
// topic's start function, which the class initialiser's chunks call in turn.
namespace defaultpkg::quarn {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;
using java::lang::String;

using byte = char;
template <class T>
using Array2 = ArrayReference<ArrayReference<T>>;
template <class T>
using Array3 = ArrayReference<Array2<T>>;

template <class T>
ArrayReference<T> newArray(int length) {
    return new Array<T>(length);
}

// Each row gets an array of its own, row 0 first.
template <class T>
Array2<T> newArray(int rows, int columns) {
    Array2<T> outer = new Array<ArrayReference<T>>(rows);
    for (int row = 0; row < rows; ++row) outer[row] = newArray<T>(columns);
    return outer;
}

template <class T>
Array3<T> newArray(int planes, int rows, int columns) {
    Array3<T> outer = new Array<Array2<T>>(planes);
    for (int plane = 0; plane < planes; ++plane) outer[plane] = newArray<T>(rows, columns);
    return outer;
}

template <class T>
ArrayReference<T> arrayOf(std::initializer_list<T> values) {
    ArrayReference<T> array = newArray<T>(static_cast<int>(values.size()));
    int index = 0;
    for (const T& value : values) array[index++] = value;
    return array;
}

inline Reference<String> text(const char16_t* literal) {
    return new String(literal);
}

template <class... Handle>
void setNull(Handle&... handles) {
    ((handles = nullptr), ...);
}

} // namespace defaultpkg::quarn
