/*
 * Declares the choice of who comments and what is said, with the chosen speaker, string and
 * chances kept in shared static state from the base structs.
 */
#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Sound.h"
#include "defaultpkg/AppMDZQuarn/game/Buildings.h"
#include "defaultpkg/AppMDZQuarn/game/Comments.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/game/Levels.h"
#include "defaultpkg/AppMDZQuarn/game/Ranking.h"

namespace defaultpkg::quarn {

// Which character comments after a building, and with which line.
struct CommentChoice : GameBasics, Comments, Buildings, Levels, Ranking, Sound {
    // The values from 0 to 2 are used in arithmetic for string ids and the choice of a second
    // speaker, and are compared with building types, so renumbering them would select wrong lines.
    enum Speaker { NONE = -1, GREEN = 0, BLUE = 1, ORANGE = 2, NEUTRAL = 3 };
    static constexpr int BEST_RATING_SHOWN =
        4; // the orange character's fifth rating shares the fourth's line

    static void setBuildingComment();
    static void checkRankingComments(int buildingType, int g, int b, int o, int s, int highest, int pg,
                                     int pb, int po, int ps, int previousHighest);
    static void switchToRankingComment();
    static bool checkSecondaryComment();
    static void switchToSecondaryComment(bool afterBuilding);

    static int ratingOf(int character);
    static void say(int speaker, int stringId);
    static int speakerOfRankingComment(int id);
};

} // namespace defaultpkg::quarn
