/*
 * Draws the timed effects held in the fx slot arrays: a sliding text banner and a burst. The outer
 * paintFx asks EffectAgeing how far each slot has come, passes running slots to the inner paintFx
 * and ends those that have reached FULL_PROGRESS. The slot's type decides how its fxPar values are
 * read, so the same array means different things to the two effects.
 */
#include "defaultpkg/AppMDZQuarn/screens/GameViewport.h"

#include "defaultpkg/AppMDZQuarn/toolkit/StringDrawing.h"

namespace defaultpkg::quarn {

namespace {

constexpr int BANNER = Effects::FX_BANNER;
constexpr int FREED_BURST = Effects::FX_FREED_BURST;
constexpr int TEXT_SLOTS = Effects::BURST_SIZE;
constexpr int BAND_HEIGHT_PERCENT = 150;
constexpr int SLIDE_SCALE = 512000; // half the progress scale, times a second
constexpr int SCREEN_MIDDLE = 512;

} // namespace

int GameViewport::bannerSlideEnd(int stringId) {
    // The slide takes half a second however long the banner stays: a time of 2000 ms gives 256, a
    // quarter of the 1024 steps.
    return SLIDE_SCALE / EffectAgeing::bannerTime(stringId);
}

void GameViewport::paintFx(Graphics g) {
    if (!fxType) return;
    int now = effectClock();
    // Lower slots are painted later and so lie on top.
    for (int slot = EFFECT_SLOTS - 1; slot >= 0; --slot) {
        if (fxType[slot] <= 0) continue;
        int64_t progress = EffectAgeing::progressOf(slot, now);
        if (progress == EffectAgeing::FX_WAITING) continue;
        if (progress < FULL_PROGRESS)
            paintFx(g, int(progress), slot);
        else
            endEffect(slot);
    }
}

void GameViewport::paintFx(Graphics g, int progress, int slot) {
    if (fxType[slot] == BANNER) {
        paintCoolMessage(slot, g, progress);
    } else if (fxType[slot] == FREED_BURST) {
        int level = fxRoom[slot];
        g->drawOutfit(OutfitNames::BURST, onScreenX(level, fxPar1[slot]) + BURST_DX,
                      onScreenY(level, fxPar2[slot]) + BURST_DY, (progress * BURST_FRAMES) >> 10);
    }
}

void GameViewport::paintCoolMessage(int slot, Graphics g, int progress) {
    int textSlot = fxPar3[slot];
    if (textSlot < 0 || textSlot >= TEXT_SLOTS) return;
    Reference<String> text = fxCoolMessageString[textSlot];
    if (!text) return;
    // The sound starts with the first frame that has its text, even if the font is missing;
    // storing -1 keeps later frames silent.
    if (fxPar2[slot] >= 0) {
        playSoundEffect(fxPar2[slot], AudioPlayer::FULL_VOLUME);
        fxPar2[slot] = -1;
    }
    // Without its font a banner cannot be measured; it keeps its time unseen.
    Reference<FontData> font = _fonts ? _fonts[BANNER_FONT] : nullptr;
    if (!font) return;
    int h = bannerSlideEnd(fxPar1[slot]);
    int holdEnd = FULL_PROGRESS - h;
    bool slidingIn = progress < h;
    // If the banner is so short that both slides overlap, the slide in wins.
    bool slidingOut = !slidingIn && progress >= holdEnd;
    // The slide out mirrors the slide in: slow at first where that was fast.
    int out = slidingOut ? std::min(progress - holdEnd, h) : 0;

    int band = font->getHeight() * BAND_HEIGHT_PERCENT / 100;
    if (slidingIn)
        band = easeOut(band, progress, h);
    else if (slidingOut)
        band -= easeIn(band, out, h);
    int colour = fxPar5[slot];
    int argb = colour == 0 ? BLACK_BANNER_ALPHA << 24 : BANNER_ALPHA << 24 | colour;
    g->fillTransparentRect(0, fxPar4[slot] - (band >> 1), g->getElementWidth(), band, argb);

    int w = StringDrawing::stringWidth(BANNER_FONT, text);
    // This is the distance from the middle at which the text has just left the screen: a width of
    // 200 gives 612, and 512 - 612 puts the centre at -100 and the right edge at 0.
    int c = w / 2 + SCREEN_MIDDLE;
    int x = SCREEN_MIDDLE;
    if (slidingIn)
        x = SCREEN_W + w / 2 - easeOut(c, progress, h);
    else if (slidingOut)
        x = SCREEN_MIDDLE - easeIn(c, out, h);
    StringDrawing::_drawString(g, BANNER_FONT, text, x, fxPar4[slot], ANCHOR_CENTRE);
}

} // namespace defaultpkg::quarn
