#pragma once

#include "defaultpkg/OutfitFrame.h"

namespace defaultpkg {

class CirrowGraphics;

// A sprite: a tile box placed by its anchor, an animation speed and a list
// of frames; an outfit with a custom id is drawn by the game itself.
class Outfit : public virtual java::lang::Object {
public:
    GLORP_TYPE_RULE(java::lang::TypeRule<OUTFIT_CLASS_ID, java::lang::Object>)
    GLORP_FLAG_ONLY_INITIALIZER()

    using Frames = com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<OutfitFrame>>;

    Outfit(int tileWidth, int tileHeight, int anchor, int ticksPerFrame, int customId, Frames frames)
        : tileWidth(tileWidth), tileHeight(tileHeight), anchor(anchor), ticksPerFrame(ticksPerFrame),
          customId(customId), frameCount(frames ? frames.length() : 0), frames(frames) {}

    static com::tallowmere::memory::Reference<Outfit>
    _read(com::tallowmere::memory::Reference<java::io::DataInputStream> in,
          com::tallowmere::memory::ArrayReference<com::tallowmere::memory::Reference<ImageDataReference>>
              regions);

    int getTileWidth() const { return tileWidth; }
    int getTileHeight() const { return tileHeight; }
    int getFrameCount() const { return frameCount; }
    bool isCustom() const { return customId > 0; }
    // Only the first frame's image is looked at.
    bool isCurrentlyLoaded();
    // The frame counter is an animation counter, 0 or more.
    void _draw(com::tallowmere::memory::Reference<CirrowGraphics> g, int x, int y, int frame);
    int frameIndex(int counter) const;

    int tileWidth = 0;
    int tileHeight = 0;
    int anchor = 0;
    int ticksPerFrame = 0;
    int customId = 0;
    int frameCount = 0;
    Frames frames;
};

} // namespace defaultpkg
