#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Database.h"
#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Text.h"

namespace defaultpkg::quarn {

// Pictures, strings and sounds as the screens ask for them. Asking for one
// whose group is not loaded is a fault of the screen flow: the game goes on
// (the string is null, the picture draws nothing, the sound stays silent),
// but the request is counted so that tests can fail on it.
struct ResourcesInUse : Database, Text, Images {
    enum Kind : int { NO_KIND = -1, STRING = 0, PICTURE = 1, SOUND = 2 };

    static inline int unloadedRequestCount;
    static inline int firstUnloadedKind = NO_KIND;
    static inline int firstUnloadedId;

    static Reference<String> requestString(int id);
    static Reference<Outfit> requestOutfit(int outfit);
    static void requestSound(int sound);
    static void forgetUnloadedRequests();

private:
    static void noteUnloaded(int kind, int id);
};

} // namespace defaultpkg::quarn
