#pragma once

namespace java::lang {

class Character {
public:
    // The digits of every radix up to 36, without a terminator.
    static const char16_t digits[36];

    // Moves A to Z and U+00C0 to U+00DE up by 32; every other unit stays.
    static char16_t toLowerCase(char16_t ch);
};

} // namespace java::lang
