#pragma once

#include "java/lang/Object.h"

namespace javax::microedition::lcdui {

// The device's display.
class Display : public java::lang::Object {};

} // namespace javax::microedition::lcdui
