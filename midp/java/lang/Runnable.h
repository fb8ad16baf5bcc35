/*
 * Lets a counted object be run through an interface without knowing its class.
 */
#pragma once

#include "java/lang/Object.h"

namespace java::lang {

class Runnable : public virtual Object {
public:
    virtual void run() = 0;
    ~Runnable() override = default;
};

} // namespace java::lang
