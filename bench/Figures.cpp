// The game's own figures that need no window: inflating the bundle's
// pictures beside zlib, and building the largest room over many seeds.

#include "com/tallowmere/zip/InflaterInputStream.h"
#include "defaultpkg/AppMDZQuarn.h"
#include "defaultpkg/StaticData.h"
#include "java/io/ByteArrayInputStream.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Game = defaultpkg::AppMDZQuarn;

// The pixel blocks of the bundle's picture file: a short header, then per
// picture a 32-bit length and a zlib stream.
constexpr int PICTURE_FILE_HEADER = 5;

// Returns the non-empty zlib streams in file order. A file that cannot be opened reads as an empty
// string, so the result is then an empty list and not an error.
std::vector<std::string> pictureBlocks() {
    std::ifstream in(std::string(GLORP_BUNDLE_DIR) + "/images", std::ios::binary);
    std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> blocks;
    // Four bytes must remain for a length, so a shorter tail ends the walk. With a length of 258
    // at offset 5, the stream takes offsets 9 to 266 and the next length is read at 267.
    for (size_t at = PICTURE_FILE_HEADER; at + 4 <= file.size();) {
        // The length is big-endian: bytes 0, 0, 1, 2 give 258. Without the casts, a byte of 0x80
        // or more would sign-extend where char is signed and set all the higher bits.
        uint32_t length = static_cast<uint8_t>(file[at]) << 24 | static_cast<uint8_t>(file[at + 1]) << 16 |
                          static_cast<uint8_t>(file[at + 2]) << 8 | static_cast<uint8_t>(file[at + 3]);
        at += 4;
        if (length > 0) blocks.push_back(file.substr(at, length));
        at += length;
    }
    return blocks;
}

// The file is read on the first call only; both inflating benchmarks then walk the same vector, so
// they work on identical input.
const std::vector<std::string>& blocks() {
    static const std::vector<std::string> all = pictureBlocks();
    return all;
}

void InflatePicturesOurs(benchmark::State& state) {
    using com::tallowmere::memory::Array;
    using com::tallowmere::memory::Reference;
    java::io::ByteArray out = new Array<char>(1 << 16);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& block : blocks()) {
            // This copy and the building of the streams happen inside the timed loop, so they
            // count in the figure along with the inflating.
            java::io::ByteArray data = new Array<char>(static_cast<int>(block.size()));
            std::memcpy(data.data(), block.data(), block.size());
            Reference<com::tallowmere::zip::InflaterInputStream> in =
                new com::tallowmere::zip::InflaterInputStream(new java::io::ByteArrayInputStream(data),
                                                              false);
            for (int n; (n = in->read(out, 0, out->length)) > 0;) bytes += n;
        }
    }
    // The count is of inflated bytes, as in the zlib run, so the two rates compare directly.
    state.SetBytesProcessed(bytes);
}

void InflatePicturesZlib(benchmark::State& state) {
    std::vector<unsigned char> out(1 << 16);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::string& block : blocks()) {
            z_stream z{};
            inflateInit(&z);
            z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
            z.avail_in = static_cast<uInt>(block.size());
            int status = Z_OK;
            // One call fills at most 64 KiB, so a larger picture takes several rounds.
            // Z_STREAM_END ends the loop, and so does any error code, which leaves a damaged block
            // counted up to that point.
            while (status == Z_OK) {
                z.next_out = out.data();
                z.avail_out = static_cast<uInt>(out.size());
                status = inflate(&z, Z_NO_FLUSH);
                bytes += out.size() - z.avail_out;
            }
            inflateEnd(&z);
        }
    }
    state.SetBytesProcessed(bytes);
}

// The largest rooms: six mazes, the hardest band, each kind in turn; the
// figure is the worst seed's time against the 33 ms tick.
void BuildLargestRoomWorstOf1000Seeds(benchmark::State& state) {
    constexpr int SEEDS = 1000;
    constexpr int HARDEST_BAND = 4;
    constexpr int KINDS = 3;
    defaultpkg::StaticData::__clinit();
    Game::hook_initialize();
    double worstMs = 0;
    for (auto _ : state) {
        for (int seed = 0; seed < SEEDS; ++seed) {
            Game::building_type = seed % KINDS;
            for (int t = 0; t < KINDS; ++t) Game::building_difficulty[t] = static_cast<char>(HARDEST_BAND);
            Game::building_seed = seed * 7919;
            // The clock starts after the kind, difficulty and seed are set, so only the wiping and
            // building of the room are timed.
            auto start = std::chrono::steady_clock::now();
            Game::wipeState();
            Game::initRoom();
            double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            if (ms > worstMs) worstMs = ms;
        }
    }
    state.counters["worst_ms"] = worstMs;
    state.counters["tick_ms"] = Game::tickInterval;
    defaultpkg::StaticData::__clfinalize();
}

} // namespace

BENCHMARK(InflatePicturesOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(InflatePicturesZlib)->Unit(benchmark::kMillisecond);
// A single iteration already covers all 1000 seeds; fixing the count keeps the library from
// repeating the whole sweep to settle its timing.
BENCHMARK(BuildLargestRoomWorstOf1000Seeds)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
