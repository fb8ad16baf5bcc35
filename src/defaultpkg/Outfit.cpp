/*
 * Reads sprites and draws them at a given animation counter. Custom outfits go to the game's own
 * drawing code, the others through frameIndex to one of their frames.
 */
#include "defaultpkg/Outfit.h"

#include "defaultpkg/AppMDZQuarn/toolkit/Controls.h"
#include "defaultpkg/CirrowGraphics.h"

namespace defaultpkg {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

Reference<Outfit> Outfit::_read(Reference<java::io::DataInputStream> in,
                                ArrayReference<Reference<ImageDataReference>> regions) {
    int tileWidth = in->readShort();
    int tileHeight = in->readShort();
    int anchor = in->readShort();
    int ticksPerFrame = in->readShort();
    int customId = in->readShort();
    // The count sizes the frame array, and that many frame records follow it in the stream.
    int count = in->readShort();
    Reference<Outfit> outfit = new Outfit(tileWidth, tileHeight, anchor, ticksPerFrame, customId,
                                          new com::tallowmere::memory::Array<Reference<OutfitFrame>>(count));
    for (int index = 0; index < count; ++index) outfit->frames[index] = OutfitFrame::_read(in, regions);
    return outfit;
}

bool Outfit::isCurrentlyLoaded() {
    if (isCustom()) return true;
    // Needs at least one frame, as does frameIndex, which divides by frameCount.
    return bool(frames[0]->region->_getImage());
}

// With 3 ticks per frame and 4 frames, counter 14 gives 14 / 3 = 4, which wraps to frame 0. With 0
// ticks the counter is the frame number itself, so 5 wraps to frame 1.
int Outfit::frameIndex(int counter) const {
    if (ticksPerFrame != 0) return (counter / ticksPerFrame) % frameCount;
    return counter < frameCount ? counter : counter % frameCount;
}

void Outfit::_draw(Reference<CirrowGraphics> g, int x, int y, int frame) {
    if (isCustom()) {
        quarn::Controls::_drawCustomOutfit(customId, g, x, y, tileWidth, tileHeight, frame);
        return;
    }
    g->_drawFrame(frames[frameIndex(frame)], x, y, tileWidth, tileHeight, anchor);
}

} // namespace defaultpkg
