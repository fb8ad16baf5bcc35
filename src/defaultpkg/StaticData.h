#pragma once

namespace defaultpkg {

// Runs the class initialisers, and later the finalisers, of the framework
// and the game in one fixed order whose first step is the game class.
struct StaticData {
    static void __clinit();
    static void __clfinalize();
};

} // namespace defaultpkg
