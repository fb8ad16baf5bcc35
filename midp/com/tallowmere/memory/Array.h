#pragma once

#include "com/tallowmere/memory/Reference.h"
#include "java/lang/Object.h"

#include <type_traits>

namespace com::tallowmere::memory {

// An array is itself a counted object. Its length is kept as given; a
// length below one has no element storage at all.
template <class T>
class Array : public java::lang::Object {
public:
    explicit Array(int length) : length(length) {
        if (length > 0) elements = new T[length]();
    }

    ~Array() override {
        if (!elements) return;
        // Handle elements let go last to first, like the fields of an object.
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (int index = length - 1; index >= 0; --index) elements[index] = T();
        }
        delete[] elements;
        elements = nullptr;
    }

    int length = 0;
    T* elements = nullptr;
};

template <class T>
class ArrayReference : public Reference<Array<T>> {
public:
    using Reference<Array<T>>::Reference;
    using Reference<Array<T>>::operator=;

    // Element access goes straight to the storage; callers keep to the bounds.
    int length() const { return this->get()->length; }
    T& operator[](int index) const { return this->get()->elements[index]; }
    T* data() const { return this->get()->elements; }
};

} // namespace com::tallowmere::memory
