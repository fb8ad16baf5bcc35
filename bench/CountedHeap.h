#pragma once

namespace glorp_bench {

// Heap allocations of this process so far: every malloc, calloc, realloc and
// aligned allocation, the allocator that operator new uses included.
long heapAllocations();

} // namespace glorp_bench
