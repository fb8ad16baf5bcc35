#pragma once

#include "java/lang/Object.h"
#include "java/lang/String.h"

namespace javax::microedition::media {

// The base of a player's controls.
class Control : public java::lang::Object {};

// Something that hands out controls by name.
class Controllable : public virtual java::lang::Object {
public:
    virtual com::tallowmere::memory::Reference<Control>
    getControl(com::tallowmere::memory::Reference<java::lang::String> name) = 0;
};

} // namespace javax::microedition::media
