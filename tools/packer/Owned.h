#pragma once

#include <memory>

namespace packer {

// An object of a C library, handed back to the library's own release call
// when it goes out of scope.
template <auto release>
struct ReleaseCall {
    template <class T>
    void operator()(T* object) const {
        release(object);
    }
};
template <class T, auto release>
using Owned = std::unique_ptr<T, ReleaseCall<release>>;

} // namespace packer
