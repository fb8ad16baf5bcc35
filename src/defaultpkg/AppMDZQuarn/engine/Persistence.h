#pragma once

#include "defaultpkg/AppMDZQuarn/state/StaticTypes.h"

namespace defaultpkg::quarn {

// The two record stores, the options they keep, the first-play flags and
// the application properties.
struct Persistence {
    static inline Reference<String> GAME_DATA_STORE; // options and rank history, after the project name
    static inline Reference<String> GAME_FILE_STORE; // game progress, after the project name

    static inline bool isOptionsSaveRequired;
    static inline bool easyMode;
    static inline bool isFirstPlay;
    static inline bool isFirstHelpMenu;
    static inline bool levelStartShown;

    static inline Array2<Reference<String>> properties; // key and value pairs of the property file
    static inline int propertiesCount;

    static void startDataStore();
    static void startProgressStore();
    static void startProperties();
    static void releaseHandles() { setNull(GAME_DATA_STORE, GAME_FILE_STORE, properties); }
};

} // namespace defaultpkg::quarn
