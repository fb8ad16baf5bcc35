/*
 * Reads a palette from the stream, or steps over one that is not needed.
 */
#include "defaultpkg/Palette.h"

namespace defaultpkg {

using com::tallowmere::memory::Reference;

Reference<Palette> Palette::_read(Reference<java::io::DataInputStream> in) {
    int count = in->readUnsignedShort();
    bool flag = in->readBoolean();
    Reference<Palette> palette = new Palette(new com::tallowmere::memory::Array<int>(count), flag);
    for (int index = 0; index < count; ++index) palette->colors[index] = in->readInt();
    return palette;
}

void Palette::_skip(Reference<java::io::DataInputStream> in) {
    int count = in->readUnsignedShort();
    // One flag byte plus four bytes per colour: 3 colours skip 13 bytes. This must match what
    // _read consumes.
    in->skipBytes(4 * count + 1);
}

} // namespace defaultpkg
