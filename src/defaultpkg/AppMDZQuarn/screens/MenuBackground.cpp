/*
 * Paints what lies behind the menus and starts their music. Painting also drives the motion: a
 * call to paintMenuBackground moves wallPaperTick on by one, so a second call in the same tick
 * would double the speed. The title and the foot picture are separate calls that come after it, or
 * the wallpaper would cover them.
 */
#include "defaultpkg/AppMDZQuarn/screens/MenuBackground.h"

#include "defaultpkg/AppMDZQuarn/engine/SoundMusic.h"

namespace defaultpkg::quarn {

void MenuBackground::paintMenuBackground() {
    Graphics g = ScreenBasics::g();
    // A cycle is eight tiles, an even number, so the two frames keep alternating when shift wraps
    // to 0.
    int shift = wallPaperTick % TILE_CYCLE;
    // Tile j stands at shift + j tiles; even tiles show frame 0, odd ones 1.
    for (int j = -(shift / TILE_WIDTH) - 1; shift + TILE_WIDTH * j < SCREEN_W; ++j)
        g->drawOutfit(OutfitNames::WALLPAPER_TILE, shift + TILE_WIDTH * j, 0, j & 1);
    g->drawOutfit(OutfitNames::WALLPAPER_OVERLAY, overlayX(wallPaperTick), OVERLAY_Y);
    ++wallPaperTick;
    startMenuMusicWhenDue();
}

void MenuBackground::startMenuMusicWhenDue() {
    if (!shouldStartMenuMusic || FlowRules::timeInState() <= MENU_MUSIC_DELAY_MS) return;
    if (_currentState != PAUSE_MENU_STATE) SoundMusic::playMusic(CSounds::MENU_MUSIC, MENU_MUSIC_VOLUME, 0);
    // Cleared in the pause menu too, so the request does not linger there.
    shouldStartMenuMusic = false;
}

void MenuBackground::paintMenuTitle() {
    g()->drawOutfit(OutfitNames::MENU_TITLE, SCREEN_W >> 1, MENU_TITLE_TOP);
}

int MenuBackground::menuTitleFoot() {
    Reference<Outfit> title = getOutfit(OutfitNames::MENU_TITLE);
    return MENU_TITLE_TOP + (title ? title->getTileHeight() : 0) + MENU_TITLE_CLEARANCE;
}

void MenuBackground::paintMenuBottomPicture() {
    Graphics g = ScreenBasics::g();
    g->drawOutfit(OutfitNames::MENU_BOTTOM_PICTURE, g->getElementWidth() >> 1,
                  g->getElementHeight() * BOTTOM_PICTURE_Y_PERCENT / 100,
                  _clock->getTime() / BOTTOM_PICTURE_MS);
}

} // namespace defaultpkg::quarn
