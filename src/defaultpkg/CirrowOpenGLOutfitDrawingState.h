#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "javax/microedition/lcdui/Image.h"

namespace defaultpkg {

// Rotation, scale and opacity applied to the outfits drawn while the state
// is current; states stack and are recycled through the same link.
class CirrowOpenGLOutfitDrawingState : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<OUTFIT_DRAWING_STATE_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    static constexpr int UNIT_SCALE = 4096;

    // Takes the values of `from`, or the plain defaults when there is none.
    void _copyState(com::tallowmere::memory::Reference<CirrowOpenGLOutfitDrawingState> from) {
        rotation = from ? from->rotation : 0;
        scaleX = from ? from->scaleX : UNIT_SCALE;
        scaleY = from ? from->scaleY : UNIT_SCALE;
        alpha = from ? from->alpha : javax::microedition::lcdui::Image::OPAQUE_ALPHA;
    }

    int rotation = 0; // 512ths of a turn
    int scaleX = 0;
    int scaleY = 0;
    int alpha = 0;
    com::tallowmere::memory::Reference<CirrowOpenGLOutfitDrawingState> previous;
};

} // namespace defaultpkg
