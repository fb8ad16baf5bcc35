/*
 * Paints the pages on which a building and its difficulty are chosen and confirmed. Each
 * paintState_ method draws one frame from selectedPage, selectedPagePrev and the time spent in the
 * state, then reads the pointer, posts the end of the state after a set time, or both. Painting
 * also changes state: the slider handles its own buttons, and changeDifficulty starts a puff that
 * later frames advance. Calling a paint method twice is therefore not the same as calling it once.
 */
#include "defaultpkg/AppMDZQuarn/screens/BuildingChoice.h"

namespace defaultpkg::quarn {

namespace {

// Distances in 64 bits: a press not recorded sits at the lowest int.
bool within(int a, int b, int reach) {
    int64_t d = int64_t(a) - b;
    return d <= reach && d >= -reach;
}

} // namespace

// The size of slide is the duration and its sign the direction: negative brings the card in to
// offset 0, positive takes it out from there. A leaving card with fromLeft set moves off to the
// right. Time is capped at the duration, so an arrived card stays put. Zero returns early and
// never reaches the easing as a duration.
int BuildingChoice::cardOffset(int slide, bool fromLeft) {
    if (slide == 0) return 0;
    int d = abs(slide);
    int time = std::min(d, FlowRules::timeInState());
    if (slide < 0) {
        int v = easeOut(CARD_SLIDE_DISTANCE, time, d);
        return fromLeft ? v - CARD_SLIDE_DISTANCE : CARD_SLIDE_DISTANCE - v;
    }
    int v = easeIn(CARD_SLIDE_DISTANCE, time, d);
    return fromLeft ? v : -v;
}

void BuildingChoice::paintScreen_ChooseBuilding(bool active, int page, int slide, bool fromLeft) {
    int theme = inGameTheme();
    paintBackgroundAndTitle(theme, getPageTitle(CStrings::CHOOSE_NAME, page + 1, BUILDING_PAGES), NO_SHADE,
                            0);
    Frames::paintTextBoxBackground(theme, false, false, PAGE_BOX, 0, 0, Frames::NO_ANIMATION, 0, NO_SOURCE);
    int s = cardOffset(slide, fromLeft);
    Graphics g = ScreenBasics::g();
    // A sliding card is kept inside its box.
    ElementScope card(*g, PAGE_BOX,
                      s == 0 ? CirrowGraphics::CLIP_MOVE_ENCLOSING : CirrowGraphics::CLIP_INTERSECT);
    int w = g->getElementWidth(), h = g->getElementHeight();
    paintCardPictures(g, page, s);
    Buttons::paintSectionHeader(string(CStrings::BUILDING_GREEN + page), page, BUILDING_PAGES, active);
    if (isLocked(page)) {
        int bob = scaleBy(sine((_clock->getTime() * LOCK_BOB_SPEED_PERCENT / 100) & 511), LOCK_BOB);
        g->drawOutfit(LOCK_OUTFIT, s + w / 2, h / 2 + bob);
    }
    // The slider gets neither page nor s: it stands still and shows selectedPage, so while the old
    // card slides out it already has the new page's level.
    paintDifficultySlider(g, w);
    paintPuff(g, s);
}

void BuildingChoice::paintCardPictures(Graphics g, int page, int s) {
    g->drawOutfit(PICTURE_OUTFIT, s + PICTURE_X, PICTURE_Y, building_difficulty[page]);
    // The first page has no overlay, so page 1 uses frame 0.
    if (page > 0) g->drawOutfit(PICTURE_OVERLAY_OUTFIT, s + PICTURE_X, PICTURE_Y, page - 1);
}

// The puff over a changed house runs one frame every second tick.
void BuildingChoice::paintPuff(Graphics g, int s) {
    if (building_diffChangeTime < 0) return;
    g->drawOutfit(PUFF_OUTFIT, s + PICTURE_X, PICTURE_Y, building_puffFrame);
    // The frame advances after it is drawn, so both frame 0 and the last one are seen before the
    // time goes back to -1, which means no puff.
    if (tickNumber % 2 == 0) ++building_puffFrame;
    if (building_puffFrame > PUFF_LAST_FRAME) building_diffChangeTime = -1;
}

void BuildingChoice::paintDifficultySlider(Graphics g, int width) {
    int page = selectedPage;
    // Leaving here also skips the buttons, so the difficulty cannot be changed by them in easy
    // mode or on a locked page.
    if (easyMode || isLocked(page)) return;
    int level = building_difficulty[page];
    building_diffTarget = sliderValue(level);
    // Moves a fixed share of the way per frame: with a share of 25, going from 0 to 100 gives 25,
    // then 43.
    building_diff =
        (building_diffTarget * SLIDER_EASE_PERCENT + building_diff * (100 - SLIDER_EASE_PERCENT)) / 100;

    int height = g->getElementHeight();
    int d = sliderLength(width);
    int x0 = sliderLeft(width), x1 = x0 + d;
    int y = height - BAR_HEIGHT, yb = y - BUTTON_RAISE;
    bool minusDown = false, plusDown = false;
    // A release that changes the level shows the buttons of the level it was
    // made on; the next frame shows the new one's.
    handleSliderButtons(x0, x1, height, minusDown, plusDown);

    {
        ClipScope clip(*g);
        // Leaves out the bar's left cap, which is drawn below under its own clip. A bar shorter
        // than the cap gets an empty clip instead of a negative width.
        g->setClip(x0 + BAR_CAP, y, std::max(d - BAR_CAP, 0), d < BAR_CAP ? 0 : BAR_HEIGHT);
        int top = highestLevel(page);
        paintMeter_horizontal(g, top >= TOP_DIFFICULTY ? SLIDER_FULL : sliderValue(top), d, x0, y,
                              TRACK_OUTFIT, REACHABLE_FILL_OUTFIT, true);
        // Painted second, so that the chosen level lies over the reachable one.
        paintMeter_horizontal(g, building_diff, d, x0, y, TRACK_OUTFIT, CHOSEN_FILL_OUTFIT, false);
        g->setClip(x0, y, BAR_CAP, BAR_HEIGHT);
        g->drawOutfit(TRACK_OUTFIT, x0, y, CAP_FRAME);
        g->drawOutfit(CHOSEN_FILL_OUTFIT, x0, y, CAP_FRAME);
    }
    g->drawOutfit(MINUS_OUTFIT, x0 - BUTTON_WIDTH, yb,
                  level == 0  ? BUTTON_DISABLED
                  : minusDown ? BUTTON_DOWN
                              : BUTTON_UP);
    g->drawOutfit(PLUS_OUTFIT, x1, yb,
                  level == highestLevel(page) ? BUTTON_DISABLED
                  : plusDown                  ? BUTTON_DOWN
                                              : BUTTON_UP);
    for (int k = LEVELS - 1; k >= 1; --k) g->drawOutfit(TICK_OUTFIT, x0 + d * k / LEVELS, y);
}

// The zones are tested on screen: the card sits at x 162 and its buttons'
// centres 55 px below the card's height.
void BuildingChoice::handleSliderButtons(int x0, int x1, int height, bool& minusDown, bool& plusDown) {
    if (building_displayOrangeBarHelp) return;
    if (!isPointerDown() && !isPointerReleased()) return;
    // The pointer must still be near where it was pressed, so a swipe that ends on a button does
    // not count.
    if (py > SLIDER_TOUCH_BOTTOM || !within(px, pointerPressX, BUTTON_REACH) ||
        !within(py, pointerPressY, BUTTON_REACH))
        return;
    bool onRow = within(py, height + BUTTON_ZONE_DY, BUTTON_REACH);
    bool onMinus = onRow && within(px - PICTURE_X, x0 - BUTTON_WIDTH, BUTTON_REACH);
    bool onPlus = onRow && within(px - PICTURE_X, x1, BUTTON_REACH);
    if (!onMinus && !onPlus) return;
    if (isPointerDown()) {
        minusDown = onMinus;
        // Minus wins where the two zones overlap, here and on release. Holding only shows the
        // button pressed; the level changes on release.
        plusDown = onPlus && !onMinus;
        return;
    }
    changeDifficulty(building_difficulty[selectedPage] + (onMinus ? -1 : 1));
}

void BuildingChoice::changeDifficulty(int level) {
    int page = selectedPage;
    // A press beyond either end is clamped to the current level: nothing changes, but the click
    // still sounds and the input is still cleared.
    level = std::min(std::max(level, 0), highestLevel(page));
    if (level != building_difficulty[page]) {
        building_difficulty[page] = byte(level);
        building_diffChangeTime = _clock->getTime();
        building_puffFrame = 0;
        // The first change ever has the keeper explain the bar.
        if (!building_orangeBarHelpDisplayed) {
            trigger(CEvents::DIFFICULTY_MOVED);
            building_orangeBarHelpDisplayed = true;
        }
    }
    playSoundEffect(CSounds::MENU_CLICK, AudioPlayer::FULL_VOLUME);
    // Without this, turnPageOnSwipe, which paintState_ChooseBuilding calls later in the same
    // frame, would still see the release.
    resetPointerInput();
}

void BuildingChoice::paintState_ChooseBuilding() {
    // A negative selectedPagePrev means there is no page to come from, so the card stands still.
    // Going to a lower page brings it in from the left.
    paintScreen_ChooseBuilding(true, selectedPage, selectedPagePrev >= 0 ? -CARD_SLIDE_MS : 0,
                               selectedPage < selectedPagePrev);
    Buttons::paintButtons(inGameTheme(), false);
    turnPageOnSwipe(BUILDING_PAGES,
                    isLocked(selectedPage) ? LOCKED_CARD_COMMAND : getPrimarySoftKeyCommand());
}

void BuildingChoice::paintState_FadeInChooseBuilding4() {
    paintState_ChooseBuilding();
    paintShade(ScreenBasics::g(), 0, IRIS_OPENS);
    postDoneAfter(IRIS_MS);
}

void BuildingChoice::paintState_FadeInAnotherChooseBuildingComment() {
    paintScreen_ChooseBuilding(false, selectedPage, 0, true);
    int t = FlowRules::timeInState();
    paintComment(t, t, CHOICE_COMMENT_MS, 2, PLAIN, false);
    postDoneAfter(CHOICE_COMMENT_MS);
}

void BuildingChoice::paintState_FadeOutChoooseBuildingComment() {
    paintScreen_ChooseBuilding(false, selectedPage, 0, true);
    int t = FlowRules::timeInState();
    paintComment(t, t, -CHOICE_COMMENT_MS, 2, PLAIN, true);
    // The state lasts twice the time given to paintComment.
    postDoneAfter(2 * CHOICE_COMMENT_MS);
}

// Here a positive slide goes with arriving and a negative one with leaving, the reverse of
// cardOffset. With slide 0 the time passed on is 0 as well.
void BuildingChoice::paintScreen_ChooseBuildingConfirm(int slide, bool fitOnly) {
    paintScreen_ChooseBuilding(false, selectedPage, 0, true);
    int t = FlowRules::timeInState();
    paintComment(t, slide != 0 ? t : 0, slide, 0, PLAIN, fitOnly);
    Buttons::paintButtons(MENU, true);
}

void BuildingChoice::paintState_FadeToLoadGameResources() {
    paintScreen_ChooseBuildingConfirm(0, true);
    paintShade(ScreenBasics::g(), MENU_SHADE_COLOUR, IRIS_CLOSES);
    postDoneAfter(IRIS_MS);
}

void BuildingChoice::paintState_CardLeaves() {
    // Going from page 2 to 1, the old card leaves to the right and paintState_ChooseBuilding then
    // brings the new one in from the left, so both move the same way.
    paintScreen_ChooseBuilding(false, selectedPagePrev, CARD_SLIDE_MS, selectedPagePrev > selectedPage);
    Buttons::paintButtons(inGameTheme(), false);
    checkPointerAction(PAGE_ZONE, getPrimarySoftKeyCommand());
    postDoneAfter(CARD_SLIDE_MS);
}

void BuildingChoice::paintState_ConfirmLeaves() {
    paintScreen_ChooseBuildingConfirm(-CONFIRM_OUT_MS, false);
    postDoneAfter(CONFIRM_OUT_MS);
}

void BuildingChoice::paintState_ConfirmArrives() {
    paintScreen_ChooseBuildingConfirm(CONFIRM_IN_MS, false);
    postDoneAfter(CONFIRM_IN_MS);
}

void BuildingChoice::paintState_ConfirmWaits() {
    paintScreen_ChooseBuildingConfirm(0, false);
    checkPointerAction(FULL_SCREEN, getPrimarySoftKeyCommand());
}

void BuildingChoice::paintState_ConfirmAsks() {
    paintScreen_ChooseBuildingConfirm(0, false);
    checkPointerAction(BOX_ZONE, getPrimarySoftKeyCommand());
}

Reference<String> BuildingChoice::getTextForState_ChooseBuildingHelp() {
    if (building_displayOrangeBarHelp) return string(CStrings::DIFFICULTY_EXPLAINED);
    return getExpandedString(CStrings::LOCKED_BUILDING, String::valueOf(RANK_TO_UNLOCK_LEVELS[selectedPage]));
}

Reference<String> BuildingChoice::getTextForState_ChooseBuildingConfirm() {
    // The texts must be numbered page by page with LEVELS entries each: if LEVELS were 4, page 2
    // at difficulty 1 would be 9 past the first.
    int id = CStrings::CONFIRM_GREEN_0 + LEVELS * selectedPage + building_difficulty[selectedPage];
    comment_string = getExpandedString(id, String::valueOf(int(building_levelCount[selectedPage])));
    comment_stringId = id;
    return comment_string;
}

} // namespace defaultpkg::quarn
