#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "defaultpkg/ContentNames.h"

// The constant classes: ids the resource data and the code agree on. Only
// their registry flag exists at run time. Named ids come from the content's
// names file, through the generated name classes.
namespace defaultpkg {

struct CStates {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int NONE = 0;
    static constexpr int COUNT = 115; // 1 to 114, junctions follow
};

struct CCommands {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 64; // one bit each in a state's command set
    static constexpr int NONE = -128;
};

struct CSounds : SoundNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 55;
};

struct CStrings : StringNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 327;
};

struct CThreads {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 4;
};

struct CResourceGroups {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 40; // one bit each in a group mask
};

struct CFonts : FontNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 8;
};

struct CTextBoxes {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 6;
};

} // namespace defaultpkg
