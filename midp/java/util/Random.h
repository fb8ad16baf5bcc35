#pragma once

#include "java/lang/Object.h"

namespace java::util {

// The 48-bit linear congruential generator. Replays depend on every draw
// matching bit for bit, so each one goes through next.
class Random : public java::lang::Object {
public:
    // Seeded from the wall clock; two made within one millisecond agree.
    Random();

    virtual int nextInt();
    // Equally likely values in 0 to n - 1; n must be positive.
    virtual int nextInt(int n);
    virtual void setSeed(long long value);
    // The top bits of the advanced state, 1 to 32 of them.
    virtual int next(int bits);

    // Only the low 48 bits are ever set.
    long long seed = 0;
};

} // namespace java::util
