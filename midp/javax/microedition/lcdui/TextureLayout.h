#pragma once

#include <bit>
#include <cstdint>

namespace javax::microedition::lcdui {

static_assert(std::endian::native == std::endian::little);

// 0xAARRGGBB as 0xAABBGGRR, whose bytes on this little-endian machine are
// red, green, blue, alpha: the order GL reads colours and texels in.
inline uint32_t toRgbaOrder(uint32_t argb) {
    return (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
}

// Textures have sides of a power of two: the smallest one that holds `size`.
inline int textureSide(int size) {
    int side = 1;
    while (side < size) side <<= 1;
    return side;
}

} // namespace javax::microedition::lcdui
