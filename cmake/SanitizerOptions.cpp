// The address sanitizer's settings that every program of the sanitized build
// carries in itself, so that it behaves the same however it is started.
//
// The leak check finds the thread-local blocks that the C library makes for
// a library loaded at run time by watching their first use, and then guesses
// where each block begins from a header that older C libraries put in front
// of it. This C library has no such header: whenever a block happens to start
// 16 bytes into a page, the guess reads the allocator's own bookkeeping as a
// start and a length and the check scans from a nonsense address and dies.
// The GL driver's code generator has such a block, so a run that drew could
// end in "Tracer caught signal 11" after all its checks had passed. Without
// the watch, the blocks are still reached through the C library's own table
// of them, so whatever they hold counts as reachable, and everything of ours
// is scanned as before.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
