#include "javax/microedition/lcdui/Image.h"

#include "java/lang/String.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace javax::microedition::lcdui {

namespace {

constexpr uint32_t ALPHA_MASK = 0xFF000000;
static_assert(std::endian::native == std::endian::little);

// 0xAARRGGBB becomes 0xAABBGGRR, whose bytes on this little-endian machine
// are red, green, blue, alpha.
uint32_t textureOrder(uint32_t argb) {
    return (argb & 0xFF00FF00) | (argb >> 16 & 0xFF) | (argb & 0xFF) << 16;
}

} // namespace

Image::Image(int* pixels, int width, int height, int colorScheme, bool flag, bool ownsPixels)
    : width(width), height(height), colorScheme(colorScheme), flag(flag) {
    int count = std::max(width, 0) * std::max(height, 0);
    for (int index = 0; index < count; ++index) {
        uint32_t argb = static_cast<uint32_t>(pixels[index]);
        if ((argb & ALPHA_MASK) != ALPHA_MASK) translucent = true;
        pixels[index] = static_cast<int>(textureOrder(argb));
    }
    if (ownsPixels) {
        this->pixels.reset(pixels);
    } else {
        this->pixels = std::make_unique<int[]>(count);
        std::copy(pixels, pixels + count, this->pixels.get());
    }
}

} // namespace javax::microedition::lcdui
