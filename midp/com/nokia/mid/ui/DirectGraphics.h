#pragma once

#include "java/lang/Object.h"

namespace com::nokia::mid::ui {

// The direct-graphics extension: colours with their own alpha.
class DirectGraphics : public virtual java::lang::Object {
public:
    virtual void fillTriangle(int x1, int y1, int x2, int y2, int x3, int y3, int argb) = 0;
    virtual void setARGBColor(int argb) = 0;
};

} // namespace com::nokia::mid::ui
