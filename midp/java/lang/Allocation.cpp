// Every block the program allocates starts zero-filled, so new objects and
// arrays begin with every field 0, false or null.

#include "java/lang/Allocation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

void* allocateZeroed(std::size_t size) {
    // A request for zero bytes still takes one, because calloc may answer null for an empty block
    // and the check below would read that as exhausted memory.
    void* block = std::calloc(1, size ? size : 1);
    // Failure ends the process, so the forms below neither throw nor return null, the nothrow ones
    // included.
    if (!block) {
        std::fputs("glorpland: out of memory\n", stderr);
        std::abort();
    }
    return block;
}

} // namespace

void* operator new(std::size_t size) {
    return allocateZeroed(size);
}
void* operator new[](std::size_t size) {
    return allocateZeroed(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return allocateZeroed(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return allocateZeroed(size);
}
void* operator new(std::size_t size, const char*, int) {
    return allocateZeroed(size);
}
void* operator new[](std::size_t size, const char*, int) {
    return allocateZeroed(size);
}

// The blocks come from calloc, so each delete form must hand them to free; the two sides can only
// change together.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
// The language calls this form when a constructor throws after the matching tagged new; an
// ordinary delete expression uses the untagged forms.
void operator delete(void* block, const char*, int) noexcept {
    std::free(block);
}
void operator delete[](void* block, const char*, int) noexcept {
    std::free(block);
}
