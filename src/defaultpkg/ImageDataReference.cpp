/*
 * Reads one region record of ten bytes, five signed shorts: an index into the specification table,
 * then x, y, width and height.
 */
#include "defaultpkg/ImageDataReference.h"

namespace defaultpkg {

using com::tallowmere::memory::ArrayReference;
using com::tallowmere::memory::Reference;

Reference<ImageDataReference>
ImageDataReference::_read(Reference<java::io::DataInputStream> in,
                          ArrayReference<Reference<ImageSpecification>> specifications) {
    int index = in->readShort();
    int x = in->readShort();
    int y = in->readShort();
    int width = in->readShort();
    int height = in->readShort();
    // The index is resolved here, so the table must already hold its specification.
    return new ImageDataReference(specifications[index], x, y, width, height);
}

} // namespace defaultpkg
