#pragma once

#include <cstdint>

namespace defaultpkg::quarn {

// The menus: the chosen item's frame, section arrows, the moving wallpaper
// and a scratch element rectangle.
struct MenuLook {
    static constexpr int64_t NO_ELEMENT = -1;

    static inline int64_t e_temp;
    static inline int ex_temp;
    static inline int ey_temp;
    static inline int ew_temp;
    static inline int eh_temp;
    static inline bool mainMenu_selectedItemAnimate;
    static inline int64_t mainMenu_selectedItem; // the frame the next screen's frame grows from
    static inline bool backFromMessageBox;
    static inline int SECTION_ARROW_Y_OFFSET;
    static inline int wallPaperTick;
    static inline bool menuAlreadyLoadedOnce;
    static inline bool soundPromptTextStyleChanged;

    static void startMenuLook();
};

} // namespace defaultpkg::quarn
