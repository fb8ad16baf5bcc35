/*
 * Gives a Graphics handle's object a second handle of type DirectGraphics. Both count the same
 * object, and the conversion compiles only if a Graphics pointer converts implicitly to a
 * DirectGraphics one.
 */
#pragma once

#include "com/nokia/mid/ui/DirectGraphics.h"
#include "com/tallowmere/memory/Reference.h"
#include "javax/microedition/lcdui/Graphics.h"

namespace com::nokia::mid::ui {

class DirectUtils {
public:
    DirectUtils() = delete;

    // The Graphics itself, seen through its direct-graphics side.
    static com::tallowmere::memory::Reference<DirectGraphics>
    getDirectGraphics(com::tallowmere::memory::Reference<javax::microedition::lcdui::Graphics> graphics) {
        return com::tallowmere::memory::Reference<DirectGraphics>(graphics);
    }
};

} // namespace com::nokia::mid::ui
