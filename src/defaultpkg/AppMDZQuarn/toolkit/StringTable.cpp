#include "defaultpkg/AppMDZQuarn/toolkit/StringTable.h"

#include "defaultpkg/Config.h"

namespace defaultpkg::quarn {

// An offset points at the record's length field; 0 means the id has no text.
void StringTable::_initStringSupport() {
    Reference<java::io::DataInputStream> in = Resources::openDataInputStream(Config::DEFAULT_LANGUAGE);
    in->skipBytes(HEADER_BYTES);
    int count = in->readUnsignedShort();
    int record = FIRST_RECORD;
    for (int k = 0; k < count; ++k) {
        int id = in->readUnsignedShort();
        _stringOffsets[id] = record + 2;
        int length = in->readUnsignedShort();
        in->skipBytes(length);
        record += RECORD_HEAD_BYTES + length;
    }
    in->close();
}

} // namespace defaultpkg::quarn
