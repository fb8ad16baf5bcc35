#pragma once

#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"
#include "defaultpkg/AppMDZQuarn/screens/RankChart.h"

namespace defaultpkg::quarn {

// The one painter of each state, called once a frame inside the root
// element; a state without a row draws nothing and posts nothing.
struct Dispatch : RankChart, BuildingChoice {
    using Painter = void (*)();
    struct Row {
        int state;
        Painter paint;
    };

    static void paintState();
    static Painter painterOf(int state);

    static constexpr int SPINNER_AFTER_HALF_SECOND = -1;
    static constexpr int SPINNER_AT_ONCE = 0;

    static void paintWhiteAndGoOn();
    static void paintLoading() { Frames::paintProgressBar(SPINNER_AFTER_HALF_SECOND); }
    static void paintQuickLoading() { Frames::paintProgressBar(SPINNER_AT_ONCE); }
};

} // namespace defaultpkg::quarn
