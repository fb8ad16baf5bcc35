#pragma once

#include "defaultpkg/ClassRegistry.h"
#include "defaultpkg/ContentNames.h"

// The constant classes: ids the resource data and the code agree on. Only
// their registry flag exists at run time. Named ids come from the content's
// names file, through the generated name classes.
namespace defaultpkg {

struct CStates : StateNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int NONE = 0;
    static constexpr int COUNT = 115; // 1 to 114, junctions follow
    static constexpr int INITIAL = 109;
};

struct CCommands : CommandNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 64; // one bit each in a state's command set
    static constexpr int NONE = -128;
};

// The triggers that are not commands. A negative trigger -a is action a.
struct CEvents : TriggerNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int NONE = -1;
};

// What a transition or junction case may name besides a state or junction.
struct CTransitions {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int STAY = 0;
    static constexpr int QUIT = -1;
    static constexpr int LIST_COMMAND = -2;
    static constexpr int CONSUME = -3;
    static constexpr int BACK = -4;
};

struct CJunctions {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int FIRST = 115;
};

// The tables of the resource database.
struct CTables {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int STATES = 0;
    static constexpr int COMMANDS = 1;
    static constexpr int JUNCTIONS = 2;
    static constexpr int JUNCTION_CASES = 3;
    static constexpr int TRANSITIONS = 4;
    static constexpr int STRING_GROUPS = 5;
    static constexpr int OUTFIT_GROUPS = 6;
    static constexpr int SOUND_GROUPS = 7;
    static constexpr int RESOURCE_GROUPS = 8;
    static constexpr int CUSTOM_RESOURCE_GROUPS = 9;
};

// COUNT comes from the names file with the names, one past the highest.
struct CSounds : SoundNames {
    GLORP_FLAG_ONLY_INITIALIZER()
};

struct CStrings : StringNames {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 327;
};

struct CThreads {
    GLORP_FLAG_ONLY_INITIALIZER()
    static constexpr int COUNT = 4;
};

struct CResourceGroups : ResourceGroupNames {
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
