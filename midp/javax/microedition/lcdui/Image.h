#pragma once

#include "java/lang/Object.h"

namespace javax::microedition::lcdui {

// An immutable image held as a texture.
class Image : public java::lang::Object {};

} // namespace javax::microedition::lcdui
