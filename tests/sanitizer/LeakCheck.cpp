// Loads a library that holds a heap block only from its thread-local block,
// as the GL driver does, and ends: the leak check must count that block as
// reachable and end cleanly. With "leak" it also drops a block of its own,
// which the check must report.

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t HELD_BYTES = 100;
constexpr size_t DROPPED_BYTES = 77;

// Allocated in a frame of its own, so that no frame still running keeps
// its address.
[[gnu::noinline]] void dropABlock() {
    void* volatile block = std::malloc(DROPPED_BYTES);
    (void)block;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: leak-check LIBRARY [leak]\n");
        return EXIT_FAILURE;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::fprintf(stderr, "leak check: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    auto keep = reinterpret_cast<void (*)(void*)>(dlsym(library, "keepInThreadLocal"));
    if (!keep) {
        std::fprintf(stderr, "leak check: %s\n", dlerror());
        return EXIT_FAILURE;
    }
    keep(std::malloc(HELD_BYTES));
    if (argc > 2 && std::strcmp(argv[2], "leak") == 0) dropABlock();
    return EXIT_SUCCESS;
}
