#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Images.h"
#include "defaultpkg/AppMDZQuarn/engine/StateMachine.h"
#include "defaultpkg/AppMDZQuarn/game/GameBasics.h"
#include "defaultpkg/AppMDZQuarn/screens/MenuLook.h"
#include "defaultpkg/AppMDZQuarn/toolkit/Controls.h"

#include <cstdint>

namespace defaultpkg::quarn {

// The painted shapes that screens are built from, drawn into the current
// element: decorated plates, outfit bars, shaded strips, rounded fills, the
// loading indicator, and the frames of text boxes with their animations.
struct Frames : Controls, StateMachine, Images, MenuLook {
    static constexpr int BAR_OUTFIT = OutfitNames::BAR_BUTTON; // the first of the bars
    static constexpr int BAR_TILE = 54;                        // every bar outfit's tile width
    static constexpr int BAR_EXTRA_WIDTH = 75;
    static constexpr int SPINNER_BACK = OutfitNames::SPINNER_RING;
    static constexpr int SPINNER_FRONT = OutfitNames::SPINNER_FIREFLY;
    static constexpr int SPINNER_DELAY = 500;
    static constexpr int PLATE_THEME = 11; // plain plates, lettered in the system font
    static constexpr int ALERT_THEME = 12;
    static constexpr int ALERT_GREY = 0xD0D0D0;
    static constexpr int ALERT_DARK_BLUE = 0x031C49;
    static constexpr int ALERT_BLUE = 0x0949BD;
    static constexpr int INTERIOR_OUTFIT = OutfitNames::PANEL_INTERIOR;
    static constexpr int ZOOM_START = 82;
    static constexpr int WHITE_ZOOM_START = 150;
    static constexpr int BOX_SLIDE_DISTANCE = 2048;
    static constexpr int SLIDE_REST = 5; // the slide-in comes to rest this far left of its target

    enum Animation : int { NO_ANIMATION = 0, MOVE = 1, SLIDE = 2, ZOOM = 3 };
    enum ArrowDirection : int { UP = 1, RIGHT = 2, DOWN = 4, LEFT = 8 };

    static void fillWithLightAndShadow(Reference<CirrowGraphics> g, int color);
    static void drawDecoratedBackground(int alphaWord, int style, bool, bool);
    static void drawDecoratedBackground(int style, bool);
    static void drawDecoratedBackground2(int contentWidth, int index, bool, int flags);
    static void drawRoundedFill(int rgb);
    static void paintProgressBar(int delay);

    static void paintTextBoxBG(Reference<CirrowGraphics> g, int theme, bool highlight, bool white,
                               int64_t rect, int dx, int dy);
    static void paintTextBoxBackground(int theme, bool highlight, bool white, int64_t rect, int dx, int dy,
                                       int animation, int duration, int64_t source);
    static void drawArrow(int direction, bool pressed, bool variant);

    struct PlateColors {
        int edge, shadow, lowerCorners, upperCorners, body, accent;
    };

private:
    static void paintPlate(const PlateColors& colors, bool translucent, int alphaWord, bool upperCorners);
    static int64_t animatedRect(int64_t rect, int animation, int duration, int64_t source, bool white);
    static void paintOutfitFrame(CirrowGraphics& g, bool white);
};

} // namespace defaultpkg::quarn
