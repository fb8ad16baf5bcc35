/*
 * Turns the time spent in a state into one frame of a keeper's remark. A state painter picks the
 * theme, the slide and the face, a screen painter lays down the background, and paintComment draws
 * the rest over it with the offsets from placement. The sign of slide sets the direction: positive
 * arrives, negative leaves, zero rests. The state then ends by a timed done event, or by the
 * primary command from a wait or a tap. The record of the last voice outlives the states, so
 * moving between them does not restart the speech.
 */
#include "defaultpkg/AppMDZQuarn/screens/CommentScreens.h"

#include "defaultpkg/AppMDZQuarn/screens/RankChart.h"

namespace defaultpkg::quarn {

namespace {

// The owl's face follows what he says, not the mood asked for.
int rankKeeperFrame(int stringId) {
    switch (stringId) {
    case CStrings::RANK_TOTAL_300:
    case CStrings::RANK_TOTAL_750:
        return ScreenTemplates::HAPPY;
    case CStrings::NEUTRAL_DEAD_END_REMARK:
    case CStrings::NEUTRAL_CAUGHT_REMARK:
    case CStrings::RANK_TOTAL_BELOW_100:
        return ScreenTemplates::UNHAPPY;
    default:
        return ScreenTemplates::PLAIN;
    }
}

} // namespace

// The size of slide is its length in ms. With slide 200 and tDark 50 a quarter of the full
// darkness is reached; with slide -200 and tDark 150 a quarter is left. Slide 0 keeps full
// darkness and skips both divisions.
CommentScreens::Placement CommentScreens::placement(int time, int tDark, int slide) {
    int d = abs(slide);
    Placement p{DARKENED_ALPHA, 0, 0};
    if (slide > 0) p.alpha = std::min(slide, tDark) * DARKENED_ALPHA / slide;
    if (slide < 0) p.alpha = (d - std::min(d, tDark)) * DARKENED_ALPHA / d;
    if (slide < 0) {
        // Time is capped at d, so a state that outlasts the slide keeps the keeper and bubble at
        // the far end.
        int v = easeIn(COMMENT_SLIDE_DISTANCE, std::min(d, time), d);
        p.keeperDx = v;
        p.bubbleDx = -v;
    } else if (time > d) {
        // at rest
    } else if (slide == 0) {
        // An arrival ends 63 past the resting place, so a resting state starts there at time 0 and
        // settles on its next frame. This case also keeps a zero duration out of easeOut.
        p.keeperDx = -COMMENT_SLIDE_OVERSHOOT;
        p.bubbleDx = COMMENT_SLIDE_OVERSHOOT;
    } else {
        int w = easeOut(COMMENT_SLIDE_DISTANCE + COMMENT_SLIDE_OVERSHOOT, time, d);
        p.keeperDx = COMMENT_SLIDE_DISTANCE - w;
        p.bubbleDx = w - COMMENT_SLIDE_DISTANCE;
    }
    return p;
}

int CommentScreens::keeperFrame(int expression) {
    return keeper() == RANK_KEEPER ? rankKeeperFrame(comment_stringId) : expression;
}

// The unnamed argument has no effect. Darkening comes first so that it covers only the background,
// and the bubble is drawn after the keeper so that it lies on top where they meet.
void CommentScreens::paintComment(int time, int tDark, int slide, int, int expression, bool fitOnly) {
    Graphics g = ScreenBasics::g();
    int w = g->getElementWidth(), h = g->getElementHeight();
    int bob = scaleBy(sine(_clock->getTime() & 511), BUBBLE_BOB);
    Placement p = placement(time, tDark, slide);
    darken(p.alpha);
    int character = keeper();
    int frame = keeperFrame(expression);
    const Keeper& k = KEEPERS[character];
    g->drawOutfit(k.outfit, w - k.fromRight + p.keeperDx, h - KEEPER_FROM_BOTTOM, frame);
    playKeeperVoice(character, frame);
    g->drawOutfit(BUBBLE_OUTFIT, p.bubbleDx + BUBBLE_X, bob + BUBBLE_Y);
    paintBubbleText(p.bubbleDx + TEXT_DX, bob + TEXT_Y, fitOnly);
}

// A keeper speaks once as the comment opens, and again only in a new mood,
// for another keeper, or after half a minute.
void CommentScreens::playKeeperVoice(int character, int frame) {
    // Leaving before the record is updated only puts a due voice off until a quieter frame.
    if (_accumulator > SOUND_ACCUMULATOR_LIMIT) return;
    // The mood is an offset from the keeper's happy sound: 0 happy, 1 plain, 2 unhappy.
    int mood = frame == UNHAPPY ? 2 : frame == HAPPY ? 0 : 1;
    bool due = lastCommentSoundTime == NOT_PLAYED ||
               tickNumber - lastCommentSoundTime > SOUND_SPACING_TICKS ||
               character != lastCommentSoundCharacter || mood != lastCommentSoundCharacterExpression;
    if (!due) return;
    playSoundEffect(KEEPERS[character].voice + mood, AudioPlayer::FULL_VOLUME);
    lastCommentSoundTime = tickNumber;
    lastCommentSoundCharacter = character;
    lastCommentSoundCharacterExpression = mood;
}

void CommentScreens::paintBubbleText(int dx, int dy, bool fitOnly) {
    // The state's component packs its kind in byte 0 and the text box index in byte 1; states with
    // another kind get an empty bubble.
    int component = stateComponent(_currentState);
    if (byteOf(component, 0) != TEXT_BOX_COMPONENT) return;
    Reference<TextBox> box = _textBoxes[byteOf(component, 1)];
    if (!box) return;
    // A text that needs scrolling would jump about while it slides away.
    if (fitOnly && box->getVisiblePixels() < box->getTotalPixels()) return;
    box->paint(ScreenBasics::g(), dx, dy);
    Boxes::paintScrollIndicator(box, dx, dy, true, true, true);
}

void CommentScreens::paintScreen_BuildingComment(int theme, int slide, int expression, bool fitOnly) {
    paintBackgroundAndTitle(theme, nullptr, NO_SHADE, 0);
    int rating = keeper() == 0   ? building_ratingCollect
                 : keeper() == 1 ? building_ratingSpeed
                                 : building_ratingOrange;
    // A negative expression asks for the face to follow the rating: 0 is unhappy, 4 happy,
    // anything between plain.
    if (expression < 0) expression = rating == 0 ? UNHAPPY : rating == RATING_TOP ? HAPPY : PLAIN;
    int t = FlowRules::timeInState();
    paintComment(t, t, slide, 2, expression, fitOnly);
}

void CommentScreens::paintScreen_RankingComment(int slide) {
    paintBackgroundAndTitle(MENU, nullptr, NO_SHADE, 0);
    int w = ScreenBasics::g()->getElementWidth();
    // The frame takes 80 percent of the width beyond 745. An element 1024 wide gives 223 + 745 =
    // 968, and centring puts its left edge at 28.
    int bw = (w - RANK_FRAME_WIDTH) * RANK_FRAME_GROWTH_PERCENT / 100 + RANK_FRAME_WIDTH;
    Frames::paintTextBoxBackground(MENU_FRAME, false, true,
                                   defineElement((w - bw) >> 1, 0, bw, RANK_FRAME_HEIGHT), 0, 0,
                                   Frames::NO_ANIMATION, 0, NO_SOURCE);
    RankChart::paintRankChart(RANK_CHART_SPAN, true, true, false, false);
    int t = FlowRules::timeInState();
    paintComment(t, t, slide, 2, PLAIN, false);
}

void CommentScreens::paintScreen_FadeFromCommentBackToMenu(int theme, Reference<String> title) {
    // The page frame and title are painted after the leaving comment, so they cover it.
    paintScreen_BuildingComment(theme, -COMMENT_SLIDE_MS, HAPPY, true);
    Frames::paintTextBoxBackground(theme, false, false, PAGE_BOX, 0, 0, Frames::ZOOM, LEAVE_PAGE_FRAME_MS,
                                   NO_SOURCE);
    Softkeys::paintTitleBarByTheme(title, theme, 0);
    postDoneAfter(LEAVE_PAGE_MS);
}

void CommentScreens::paintFadeInComment(Reference<String> title) {
    paintScreen_Game(IN_GAME, NO_SHADE);
    darken(std::min(FADE_MS, FlowRules::timeInState()) * DARKENED_ALPHA / FADE_MS);
    Softkeys::paintTitleBarByTheme(title, IN_GAME, 0);
    postDoneAfter(FADE_MS);
}

void CommentScreens::moveOnByTimeOrTap(int tapFromMs) {
    int command = getPrimarySoftKeyCommand();
    if (FlowRules::timeInState() > COMMENT_WAIT_MS) trigger(command);
    // A limit of -1 lets a tap count from the first frame, as time in a state starts at 0.
    if (FlowRules::timeInState() > tapFromMs) checkPointerAction(FULL_SCREEN, command);
}

void CommentScreens::paintState_BuildingComment() {
    paintScreen_BuildingComment(IN_GAME, COMMENT_SLIDE_MS, -1, false);
    moveOnByTimeOrTap(TAP_AFTER_MS);
}

void CommentScreens::paintState_FadeOutToDisplayRankings() {
    // Slide 0 holds the comment in place while the iris closes over it.
    paintScreen_BuildingComment(IN_GAME, 0, -1, true);
    paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, IRIS_CLOSES);
    postDoneAfter(IRIS_MS);
}

void CommentScreens::paintState_FadeOutToDisplayRankings3() {
    paintScreen_BuildingComment(IN_GAME, 0, UNHAPPY, true);
    paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, IRIS_CLOSES);
    postDoneAfter(IRIS_MS);
}

void CommentScreens::paintState_CommentLeaves() {
    paintScreen_BuildingComment(IN_GAME, -COMMENT_SLIDE_MS, -1, true);
    // The second 200 ms show the background alone, with the comment gone and the darkness lifted.
    postDoneAfter(2 * COMMENT_SLIDE_MS);
}

void CommentScreens::paintState_CommentArrives() {
    paintScreen_BuildingComment(IN_GAME, COMMENT_SLIDE_MS, -1, false);
    postDoneAfter(COMMENT_SLIDE_MS);
}

void CommentScreens::paintState_CommentWaits() {
    paintScreen_BuildingComment(IN_GAME, 0, -1, false);
    moveOnByTimeOrTap(-1);
}

void CommentScreens::paintState_RankingComment() {
    paintScreen_RankingComment(COMMENT_SLIDE_MS);
    moveOnByTimeOrTap(TAP_AFTER_MS);
}

void CommentScreens::paintState_CommentAsks() {
    // No timeout runs here: the question stays until it is answered.
    paintScreen_BuildingComment(IN_GAME, COMMENT_SLIDE_MS, UNHAPPY, false);
    Buttons::paintButtons(IN_GAME, true);
    checkPointerAction(BOX_ZONE, getPrimarySoftKeyCommand());
}

void CommentScreens::paintState_CommentLeavesHappy() {
    // The happy face overrides the rating, and a change of mood from the question also makes the
    // voice due again.
    paintScreen_BuildingComment(IN_GAME, -COMMENT_SLIDE_MS, HAPPY, true);
    postDoneAfter(COMMENT_SLIDE_MS);
}

void CommentScreens::paintState_CommentBackToOptions() {
    paintScreen_FadeFromCommentBackToMenu(MENU, string(CStrings::OPTIONS_TITLE));
}

void CommentScreens::paintState_CommentBackToPause() {
    paintScreen_FadeFromCommentBackToMenu(IN_GAME, string(CStrings::PAUSE_TITLE));
}

} // namespace defaultpkg::quarn
