#include "defaultpkg/AppMDZQuarn/engine/Database.h"

namespace defaultpkg::quarn {

void Database::startDatabase() {
    _DATABASE_RESOURCE_NAME = text(u"/db");
    _DATABASE_GAME_RESOURCE_NAME = text(u"/dbgame");
    _DATABASE_METADATA_NAME = text(u"/dbmeta");
}

} // namespace defaultpkg::quarn
