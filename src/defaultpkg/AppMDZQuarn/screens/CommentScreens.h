#pragma once

#include "defaultpkg/AppMDZQuarn/screens/ScreenTemplates.h"

namespace defaultpkg::quarn {

// A keeper has a word with the player: the keeper slides in from the right,
// a speech bubble carrying the state's text box from the left, the screen
// behind darkens, and the keeper's voice sounds in the mood shown.
struct CommentScreens : ScreenTemplates {
    static constexpr int KEEPER_COUNT = 4;
    static constexpr int RANK_KEEPER = 3; // the owl, whose face follows the remark
    static constexpr int DEFAULT_KEEPER = 1;
    static constexpr int KEEPER_FROM_BOTTOM = 606;
    static constexpr int BUBBLE_OUTFIT = OutfitNames::SPEECH_BUBBLE;
    static constexpr int BUBBLE_X = 245;
    static constexpr int BUBBLE_Y = 230;
    static constexpr int TEXT_DX = -51; // the bubble's text box, from the bubble's offsets
    static constexpr int TEXT_Y = 138;
    static constexpr int BUBBLE_BOB = 3;
    static constexpr int COMMENT_SLIDE_DISTANCE = 1024;
    static constexpr int COMMENT_SLIDE_OVERSHOOT = 63;
    static constexpr int SOUND_SPACING_TICKS = 908;
    static constexpr int SOUND_ACCUMULATOR_LIMIT = 16; // a busy frame makes no sound
    static constexpr int RATING_TOP = 4;
    static constexpr int COMMENT_WAIT_MS = 8000;
    static constexpr int TAP_AFTER_MS = 1000;
    static constexpr int COMMENT_SLIDE_MS = 200;
    static constexpr int LEAVE_PAGE_FRAME_MS = 300;
    static constexpr int LEAVE_PAGE_MS = 200;
    static constexpr int RANK_FRAME_WIDTH = 745;
    static constexpr int RANK_FRAME_GROWTH_PERCENT = 80;
    static constexpr int RANK_FRAME_HEIGHT = 716;
    static constexpr int RANK_CHART_SPAN = 3600;

    struct Keeper {
        int outfit;
        int fromRight; // the outfit's x is the element's width less this
        int voice;     // its happy sound; plain and unhappy follow
    };
    static constexpr Keeper KEEPERS[KEEPER_COUNT] = {
        {OutfitNames::KEEPER_TORTOISE, 542, CSounds::TORTOISE_HAPPY},
        {OutfitNames::KEEPER_HARE, 408, CSounds::HARE_HAPPY},
        {OutfitNames::KEEPER_FOX, 446, CSounds::FOX_HAPPY},
        {OutfitNames::KEEPER_OWL, 497, CSounds::OWL_HAPPY},
    };

    static void paintComment(int t, int tDark, int slide, int, int expression, bool fitOnly);
    static void paintScreen_BuildingComment(int theme, int slide, int expression, bool fitOnly);
    static void paintScreen_RankingComment(int slide);
    static void paintScreen_FadeFromCommentBackToMenu(int theme, Reference<String> title);
    static void paintFadeInComment(Reference<String> title);

    static void paintState_BuildingComment();
    static void paintState_FadeOutToDisplayRankings();
    static void paintState_FadeOutToDisplayRankings3();

    // The comment states whose dispatch rows give the arguments.
    static void paintState_FadeInComment() { paintFadeInComment(nullptr); }
    static void paintState_CommentLeaves();
    static void paintState_CommentArrives();
    static void paintState_CommentWaits();
    static void paintState_RankingComment();
    static void paintState_CommentAsks();
    static void paintState_CommentLeavesHappy();
    static void paintState_CommentBackToOptions();
    static void paintState_CommentBackToPause();

    // What the darkening, the keeper's and the bubble's offsets come to.
    struct Placement {
        int alpha, keeperDx, bubbleDx;
    };
    static Placement placement(int t, int tDark, int slide);
    static int keeper() { return comment_character < 0 ? DEFAULT_KEEPER : comment_character; }
    static int keeperFrame(int expression);

private:
    static void playKeeperVoice(int character, int frame);
    static void paintBubbleText(int dx, int dy, bool fitOnly);
    // The primary command once the comment has waited long enough, and a tap
    // anywhere once tapFromMs have passed.
    static void moveOnByTimeOrTap(int tapFromMs);
};

} // namespace defaultpkg::quarn
