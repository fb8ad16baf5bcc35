// A library with a thread-local block of its own, loaded at run time by the
// leak check's test as the GL driver loads its code generator.

// The size makes the block's allocation start 16 bytes into a page when the
// allocator keeps its smallest margins, which is where the leak check used
// to misread where a block begins.
constexpr int BLOCK_WORDS = 510;

extern "C" {

thread_local void* threadBlock[BLOCK_WORDS];

void keepInThreadLocal(void* pointer) {
    threadBlock[BLOCK_WORDS - 1] = pointer;
}

} // extern "C"
