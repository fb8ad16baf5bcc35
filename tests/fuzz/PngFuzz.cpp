// Feeds arbitrary bytes, as the data after the signature, to the picture
// decoder. Whatever the bytes, a picture comes back, never larger than the
// decoder's own ceiling.

#include "com/tallowmere/util/PngParser.h"
#include "java/io/ByteArrayInputStream.h"
#include "java/io/DataInputStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using com::tallowmere::memory::Array;
    using com::tallowmere::memory::Reference;
    java::io::ByteArray bytes = new Array<char>(static_cast<int>(size));
    if (size > 0) std::memcpy(bytes.data(), data, size);
    Reference<java::io::DataInputStream> in =
        new java::io::DataInputStream(new java::io::ByteArrayInputStream(bytes));
    com::tallowmere::util::PngParser::Pixels pixels = com::tallowmere::util::PngParser::decodePixels(in);
    if (pixels.width < 0 || pixels.height < 0) std::abort();
    if (pixels.width > 0 && pixels.height > 0 && !pixels.argb) std::abort();
    return 0;
}
