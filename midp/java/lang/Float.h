#pragma once

#include <bit>
#include <cstdint>

namespace java::lang {

class Float {
public:
    static constexpr float MAX_VALUE = std::bit_cast<float>(uint32_t{0x7F7FFFFF});
    // The smallest positive subnormal.
    static constexpr float MIN_VALUE = std::bit_cast<float>(uint32_t{0x00000001});
    static constexpr float POSITIVE_INFINITY = std::bit_cast<float>(uint32_t{0x7F800000});
    // The scrolling widgets mark an unset value with it.
    static constexpr float NEGATIVE_INFINITY = std::bit_cast<float>(uint32_t{0xFF800000});
    static constexpr float NaN = std::bit_cast<float>(uint32_t{0x7FC00000});
};

} // namespace java::lang
