#pragma once

#include "defaultpkg/AppMDZQuarn/screens/CommentScreens.h"
#include "defaultpkg/AppMDZQuarn/screens/TextPages.h"

namespace defaultpkg::quarn {

// Choosing a building: one card a page with its glasshouse, its lock or its
// difficulty slider, the swipe between the cards, and the keeper's remarks
// laid over the card on the way to play.
struct BuildingChoice : CommentScreens, TextPages {
    static constexpr int LOCK_OUTFIT = OutfitNames::PADLOCK;
    static constexpr int TRACK_OUTFIT = OutfitNames::SLIDER_TRACK;
    static constexpr int REACHABLE_FILL_OUTFIT = OutfitNames::SLIDER_REACHABLE;
    static constexpr int CHOSEN_FILL_OUTFIT = OutfitNames::SLIDER_CHOSEN;
    static constexpr int TICK_OUTFIT = OutfitNames::SLIDER_TICK;
    static constexpr int PLUS_OUTFIT = OutfitNames::SLIDER_PLUS;
    static constexpr int MINUS_OUTFIT = OutfitNames::SLIDER_MINUS;
    static constexpr int PUFF_OUTFIT = OutfitNames::BUILDING_PUFF;
    static constexpr int PICTURE_OUTFIT = OutfitNames::BUILDING;
    static constexpr int PICTURE_OVERLAY_OUTFIT = OutfitNames::BUILDING_COLOUR; // blue and orange houses only

    static constexpr int PICTURE_X = 162; // in the card
    static constexpr int PICTURE_Y = 30;
    static constexpr int CARD_SLIDE_DISTANCE = 1024;
    static constexpr int CARD_SLIDE_MS = 100;
    static constexpr int LOCK_BOB = 6;
    static constexpr int LOCK_BOB_SPEED_PERCENT = 80; // one bob per 640 ms
    static constexpr int LOCKED_CARD_COMMAND = CCommands::LOCKED_BUILDING_TAP;
    static constexpr int PUFF_LAST_FRAME = 4;
    static constexpr int TOP_DIFFICULTY = 4;
    static constexpr int LEVELS = 5;
    static constexpr int SLIDER_FULL = 1024;
    static constexpr int SLIDER_LIFT = 102;
    static constexpr int SLIDER_EASE_PERCENT = 30;
    static constexpr int BAR_HEIGHT = 63;
    static constexpr int BAR_CAP = 30;
    static constexpr int BUTTON_WIDTH = 47;
    static constexpr int BUTTON_RAISE = 3; // buttons stand this much above the bar
    static constexpr int CAP_FRAME = 2;
    static constexpr int BUTTON_REACH = 53;   // of a finger from a button's centre, and from its press
    static constexpr int BUTTON_ZONE_DY = 55; // the buttons' centre below the card's height, on screen
    static constexpr int SLIDER_TOUCH_BOTTOM = 685;
    static constexpr int CONFIRM_OUT_MS = 150;
    static constexpr int CONFIRM_IN_MS = 300;
    static constexpr int CHOICE_COMMENT_MS = 200;
    enum ButtonFrame : int { BUTTON_UP = 0, BUTTON_DOWN = 1, BUTTON_DISABLED = 2 };

    static bool isLocked(int page) { return !isKindUnlocked(page); }
    // Where the slider stands for difficulty level: 306 to 1024.
    static int sliderValue(int level) {
        return limitBetween((level + 1) * SLIDER_FULL / LEVELS + SLIDER_LIFT, 0, SLIDER_FULL);
    }
    // The highest level the player may pick: one above the proposal, at most the top.
    static int highestLevel(int page) {
        return std::min(building_difficultyOriginal[page] + 1, TOP_DIFFICULTY);
    }
    // The slider's length and left end in a card `width` wide; its right end is left + length.
    static int sliderLength(int width) { return (width * 90 - 8460) / 100; }
    static int sliderLeft(int width) { return (width - sliderLength(width)) >> 1; }
    // The centre of the minus or the plus button's touch zone on screen, for the card in the page box.
    static int difficultyButtonX(bool plus) {
        int left = sliderLeft(elementWidth(PAGE_BOX));
        return PICTURE_X + (plus ? left + sliderLength(elementWidth(PAGE_BOX)) : left - BUTTON_WIDTH);
    }
    static int difficultyButtonY() { return elementHeight(PAGE_BOX) + BUTTON_ZONE_DY; }
    // The card's offset at t of a slide (in when negative, out when positive).
    static int cardOffset(int slide, bool fromLeft);

    static void paintScreen_ChooseBuilding(bool active, int page, int slide, bool fromLeft);
    static void paintDifficultySlider(Graphics g, int width);
    static void paintState_ChooseBuilding();
    static void paintState_FadeInChooseBuilding4();
    static void paintState_FadeInAnotherChooseBuildingComment();
    static void paintState_FadeOutChoooseBuildingComment();
    static void paintScreen_ChooseBuildingConfirm(int slide, bool fitOnly);
    static void paintState_FadeToLoadGameResources();

    static Reference<String> getTextForState_ChooseBuildingHelp();
    static Reference<String> getTextForState_ChooseBuildingConfirm();

    // The choice's states whose dispatch rows give the arguments.
    static void paintState_CardLeaves();
    static void paintState_ConfirmLeaves();
    static void paintState_ConfirmArrives();
    static void paintState_ConfirmWaits();
    static void paintState_ConfirmAsks();

private:
    static void paintCardPictures(Graphics g, int page, int s);
    static void paintPuff(Graphics g, int s);
    // Presses and releases on the slider's two buttons; which one shows pressed.
    static void handleSliderButtons(int x0, int x1, int height, bool& minusDown, bool& plusDown);
    static void changeDifficulty(int level);
};

} // namespace defaultpkg::quarn
