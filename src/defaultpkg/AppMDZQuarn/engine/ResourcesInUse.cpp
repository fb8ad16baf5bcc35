#include "defaultpkg/AppMDZQuarn/engine/ResourcesInUse.h"

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"

namespace defaultpkg::quarn {

void ResourcesInUse::noteUnloaded(int kind, int id) {
    if (unloadedRequestCount++ > 0) return;
    firstUnloadedKind = kind;
    firstUnloadedId = id;
}

void ResourcesInUse::forgetUnloadedRequests() {
    unloadedRequestCount = 0;
    firstUnloadedKind = NO_KIND;
    firstUnloadedId = 0;
}

Reference<String> ResourcesInUse::requestString(int id) {
    if (id < 0 || !_loadedStrings) return nullptr;
    Reference<String> text = _loadedStrings[id];
    // An id without a record in the string table has nothing to load.
    if (!text && _stringOffsets && _stringOffsets[id] != 0) noteUnloaded(STRING, id);
    return text;
}

Reference<Outfit> ResourcesInUse::requestOutfit(int outfit) {
    Reference<Outfit> o = _outfits[outfit];
    if (o && !o->isCurrentlyLoaded()) noteUnloaded(PICTURE, outfit);
    return o;
}

void ResourcesInUse::requestSound(int sound) {
    // A sound the sound table does not name has nothing to load; without the
    // group tables there is no flow to hold to.
    if (!Sound::_soundFiles || !Sound::_soundFiles[sound]) return;
    if (!_dbTables || !_dbTables[CTables::SOUND_GROUPS] || !_dbTables[CTables::RESOURCE_GROUPS]) return;
    int group = readDatabase(CTables::SOUND_GROUPS, sound, 0);
    const ArrayReference<byte>& loaded = Resources::_resourceGroupsToLoadLoader;
    if (!loaded || !groupIntersects(group, loaded)) noteUnloaded(SOUND, sound);
}

} // namespace defaultpkg::quarn
