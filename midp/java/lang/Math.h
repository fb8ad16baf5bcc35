#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace java::lang {

class Math {
public:
    // Pi rounded to single precision and widened, the value the game's
    // angles were tuned with.
    static constexpr double PI = static_cast<double>(static_cast<float>(3.14159265358979323846));

    // Clears the sign bit, so -0.0 gives +0.0 and a NaN keeps its payload.
    static float abs(float x) { return std::bit_cast<float>(std::bit_cast<uint32_t>(x) & ~SIGN_BIT); }
    static int min(int a, int b) { return b < a ? b : a; }
    static double sin(double x) { return std::sin(x); }

private:
    static constexpr uint32_t SIGN_BIT = 0x80000000u;
};

} // namespace java::lang
