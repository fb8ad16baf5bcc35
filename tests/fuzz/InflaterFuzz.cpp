// Feeds arbitrary bytes to the inflater. The first byte picks raw or
// zlib-wrapped data and the size of the range reads; the rest is the data.

#include "com/tallowmere/zip/InflaterInputStream.h"
#include "java/io/ByteArrayInputStream.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

using com::tallowmere::memory::Array;
using com::tallowmere::memory::Reference;
using com::tallowmere::zip::InflaterInputStream;

// Beyond this much output a case is only slow, not more telling.
constexpr long long OUTPUT_LIMIT = 4 << 20;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    bool nowrap = data[0] & 1;
    int chunk = 1 + (data[0] >> 1) * 97;
    java::io::ByteArray compressed = new Array<char>(static_cast<int>(size - 1));
    if (size > 1) std::memcpy(compressed.data(), data + 1, size - 1);

    Reference<InflaterInputStream> stream =
        new InflaterInputStream(new java::io::ByteArrayInputStream(compressed), nowrap);
    java::io::ByteArray buffer = new Array<char>(chunk);
    long long total = 0;
    while (total < OUTPUT_LIMIT) {
        int count = stream->read(buffer, 0, chunk);
        if (count == 0) break;
        total += count;
    }
    return 0;
}
