#pragma once

#include <cstddef>

// The tagged allocation forms: the framework and the game pass the source
// file and line of each creation, which are ignored.
void* operator new(std::size_t size, const char* file, int line);
void* operator new[](std::size_t size, const char* file, int line);
void operator delete(void* block, const char* file, int line) noexcept;
void operator delete[](void* block, const char* file, int line) noexcept;
