/*
 * Decides how a level ended, rates the result and shows it as timed banners. When the hero leaves
 * the last maze, glorpExited fixes the time, computes the ratings and starts the results sequence,
 * which tickLevelEndFloaters then advances. Each set of results is gathered in the burst arrays
 * and launched as staggered banners that occupy effect slots. The level is not yet over at that
 * point: levelOverType stays negative until levelEnd is called. Failures go straight to levelEnd,
 * which updates the ranking and posts a message.
 */
#include "defaultpkg/AppMDZQuarn/game/LevelEnd.h"

#include "defaultpkg/AppMDZQuarn/engine/PointerInput.h"
#include "defaultpkg/AppMDZQuarn/engine/SoundEffects.h"
#include "defaultpkg/AppMDZQuarn/game/GameSounds.h"
#include "defaultpkg/AppMDZQuarn/game/RankChanges.h"
#include "defaultpkg/Constants.h"
#include "defaultpkg/FontData.h"
#include "java/lang/Integer.h"

#include <algorithm>
#include <cstdint>

namespace defaultpkg::quarn {

namespace {

constexpr int DEFAULT_BURST_SOUND = CSounds::MESSAGE_POP;
// Negative, so fxCoolMessageBurst_addMsg stores DEFAULT_BURST_SOUND in its place.
constexpr int NO_SOUND = -1;
constexpr int NO_BAND = -1;
constexpr int BURST_FONT = 1;

Reference<String> decimal(int value) {
    return java::lang::Integer::toString(value);
}

// A results line: its text with the numbers filled in, silent.
template <class... Numbers>
void addFilledLine(int id, int band, Numbers... numbers) {
    LevelEnd::fxCoolMessageBurst_addMsg(id, LevelEnd::getExpandedString(id, decimal(numbers)...), NO_SOUND,
                                        band);
}

// A rating of 1 to 4 earns its praise line, sounded with the rating's own sound.
void addPraise(int rating, int ratingSounds) {
    // Rating 3 takes the text PRAISE_1 + 2 and the sound ratingSounds + 3; 0 or less adds no line.
    if (rating > 0)
        LevelEnd::fxCoolMessageBurst_addMsg(CStrings::PRAISE_1 + rating - 1, ratingSounds + rating, NO_BAND);
}

// Every results burst closes with the rank change of its kind.
void launchWithRankChange(int change, int band) {
    // The change line has to join the burst before the launch, which posts the lines present at
    // that moment.
    LevelEnd::createChangeFloater(change, band);
    LevelEnd::fxCoolMessageBurst_launch();
}

} // namespace

int LevelEnd::roomParSum() {
    int sum = 0;
    for (int i = 0; i < roomNumLevels; ++i) sum += mazeTime[i];
    return sum;
}

int LevelEnd::roomTokenSum() {
    int sum = 0;
    for (int i = 0; i < roomNumLevels; ++i) sum += tokenCount[i];
    return sum;
}

int LevelEnd::roomDifficultySum() {
    int sum = 0;
    for (int i = 0; i < roomNumLevels; ++i) sum += mazeDifficulty[i];
    return sum;
}

int LevelEnd::parReference() {
    int par = roomParSum();
    // A negative sum keeps its sign, which lets timePercent go negative and speedRatingFor answer
    // -1 for a room without par times.
    int reference = par > 0 ? par * PAR_ALLOWANCE_PERCENT / 100 : par;
    // A room whose par times add up to nothing would divide by it.
    return reference == 0 ? 1 : reference;
}

int64_t LevelEnd::elapsedMs() {
    return int64_t(levelFinishTime) - levelStartTime;
}

int LevelEnd::timePercent() {
    // A long game's elapsed time times 100 leaves 32 bits.
    return static_cast<int>(elapsedMs() * 100 / parReference());
}

int LevelEnd::speedRatingFor(int p) {
    if (p < 0) return -1;
    // The limits are inclusive and tested from the strictest up, so the first match is the best
    // rating earned.
    if (p <= SPEED_RATING_PERFECT_PERCENTAGE) return 4;
    if (p <= SPEED_RATING_EXCELLENT_PERCENTAGE) return 3;
    if (p <= SPEED_RATING_GREAT_PERCENTAGE) return 2;
    if (p <= SPEED_RATING_GOOD_PERCENTAGE) return 1;
    return 0;
}

int LevelEnd::collectRatingFor(int got, int total) {
    int missing = total - got;
    // Rooms without tokens return here or on the next line, before the division by total. Of the
    // rest, 9 of 12 has 3 missing and 75 percent, rating 2; 7 of 10 also has 3 missing but 70
    // percent, rating 1.
    if (missing == 0) return 4;
    if (missing <= 1) return 3;
    int q = got * 100 / total;
    if (q > 74 && missing <= 3) return 2;
    return q > 49 ? 1 : 0;
}

void LevelEnd::levelEnd(int outcome, bool postTrigger) {
    // The first outcome stands; later ends in the same frame only post again.
    if (levelOverType < 0) {
        // After an exit the time is already set by glorpExited and must stay, or the results
        // display would count as playing time.
        if (levelFinishTime < 0) levelFinishTime = gameTime();
        levelOverType = outcome;
        // Success needs no ranking update here, as glorpExited has made it before the results were
        // shown.
        if (outcome == DEAD_END || outcome == CAUGHT) {
            RankChanges::calculateNewRanking(false, false);
            SoundEffects::_stopAllSoundsInstantly();
            fxCreateCoolMsg(outcome == CAUGHT ? CStrings::CAUGHT_MESSAGE : CStrings::DEAD_END_MESSAGE,
                            CSounds::LEVEL_FAILED);
        }
    }
    if (postTrigger) _lastTrigger = LEVEL_OVER_TRIGGER;
}

void LevelEnd::glorpExited(int level) {
    sprite_setFlag(level, HERO_SLOT, FLAG_INACTIVE, true, false);
    glorpExitTick = Application::tickNumber;
    // Must precede timePercent, which measures up to levelFinishTime.
    levelFinishTime = gameTime();
    speedRating = speedRatingFor(timePercent());
    collectRating = collectRatingFor(tokensCollected, roomTokenSum());
    // From here tickGame runs the results sequence and returns before its own exit test, until the
    // state is FLOATERS_OFF again.
    floaterState = FLOATERS_TITLE;
    int* played[KIND_COUNT] = {&building_greenBuildingsPlayed, &building_blueBuildingsPlayed,
                               &building_orangeBuildingsPlayed};
    // The range check protects the array index; with no valid primary character no building is
    // counted.
    if (comment_characterPrimary >= 0 && comment_characterPrimary < KIND_COUNT) {
        int& count = *played[comment_characterPrimary];
        if (count < BUILDINGS_PLAYED_LIMIT) ++count;
    }
    RankChanges::setRatingForBuildingComment(roomDifficultySum());
    RankChanges::calculateNewRanking(false, false);
}

void LevelEnd::tickLevelEndFloaters() {
    if (_currentState != CStates::GAME) return;
    // A release above the results touch limit skips the remaining steps; banners already created
    // are not removed here.
    if (PointerInput::controlState == PointerInput::RELEASED &&
        PointerInput::controlY < RESULTS_TOUCH_LIMIT_Y) {
        floaterState = FLOATERS_OFF;
        return;
    }
    switch (floaterState) {
    case FLOATERS_TITLE:
        fxCreateCoolMsg(CStrings::RESULTS_TITLE, CSounds::RESULTS);
        floaterState = FLOATERS_AFTER_TITLE;
        return;
    case FLOATERS_CIVILIANS: {
        // Each results step starts by clearing the burst, because a launch leaves its lines in the
        // arrays and they would be shown again.
        fxCoolMessageBurst_clear();
        addFilledLine(CStrings::CIVILIANS_LINE, NO_BAND, tokensCollected, roomTokenSum());
        addPraise(building_ratingCollect, CSounds::COLLECT_RATING_BASE);
        launchWithRankChange(rankHistory_greenChange, GREEN_BUILDING_COLOUR);
        floaterState = FLOATERS_AFTER_CIVILIANS;
        return;
    }
    case FLOATERS_TIME: {
        fxCoolMessageBurst_clear();
        if (roomParSum() < 0) {
            fxCoolMessageBurst_addMsg(CStrings::NO_PAR_LINE, NO_SOUND, NO_BAND);
        } else {
            int p = timePercent();
            // 80 percent reports 20 faster and 130 reports 30 slower; exactly 100 takes the slower
            // line with 0.
            if (p < 100)
                addFilledLine(CStrings::FASTER_LINE, NO_BAND, 100 - p);
            else
                addFilledLine(CStrings::SLOWER_LINE, NO_BAND, p - 100);
        }
        addPraise(building_ratingSpeed, CSounds::SPEED_RATING_BASE);
        launchWithRankChange(rankHistory_blueChange, BLUE_BUILDING_COLOUR);
        floaterState = FLOATERS_AFTER_TIME;
        return;
    }
    case FLOATERS_DIFFICULTY: {
        fxCoolMessageBurst_clear();
        // With a highest difficulty of 50 the divisor is 300, so a room sum of 60 shows 20
        // percent.
        int percent = roomDifficultySum() * 100 / (mazeHighestDifficulty * 6);
        addFilledLine(CStrings::DIFFICULTY_LINE, NO_BAND, percent);
        launchWithRankChange(rankHistory_orangeChange, ORANGE_BUILDING_COLOUR);
        floaterState = FLOATERS_AFTER_DIFFICULTY;
        return;
    }
    case FLOATERS_AFTER_TITLE:
    case FLOATERS_AFTER_CIVILIANS:
    case FLOATERS_AFTER_TIME:
    case FLOATERS_AFTER_DIFFICULTY:
        // Waits until no banner is running, then steps to the next state by adding one, so the
        // FLOATERS constants must stay in display order. A value without a case ends the sequence.
        if (fxCoolMessagesRunning < 1) ++floaterState;
        return;
    default:
        floaterState = FLOATERS_OFF;
        return;
    }
}

int LevelEnd::fxCreateCoolMsg(int stringId, Reference<String> text, int delayMs, int sound, int y,
                              int bandColour) {
    int textSlot = -1;
    for (int i = TEXT_SLOTS - 1; i >= 0 && textSlot < 0; --i)
        if (!fxCoolMessageString[i]) textSlot = i;
    int slot = -1;
    for (int i = EFFECT_SLOTS - 1; i >= 0 && slot < 0; --i)
        if (fxType[i] < 0) slot = i;
    // Both slots are found before anything is written, so a shortage of either returns -1 and
    // changes nothing.
    if (textSlot < 0 || slot < 0) return -1;
    fxCoolMessageString[textSlot] = text;
    fxType[slot] = FX_BANNER;
    fxRoom[slot] = 0;
    fxPar1[slot] = stringId;
    fxPar2[slot] = sound;
    // The effect refers to its text by slot number, so that text slot must stay filled while the
    // banner runs.
    fxPar3[slot] = textSlot;
    fxPar4[slot] = y;
    fxPar5[slot] = bandColour < 0 ? 0 : bandColour;
    // A delayed banner takes its slots at once and merely starts later.
    fxStartTime[slot] = delayMs + effectClock();
    ++heavyEffectCount;
    ++effectCount;
    // Counts delayed banners as well, so the results sequence also waits for lines that have not
    // appeared yet.
    ++fxCoolMessagesRunning;
    fxRunning = true;
    return slot;
}

int LevelEnd::fxCreateCoolMsg(int stringId, int sound) {
    return fxCreateCoolMsg(stringId, loadedText(stringId), 0, sound, SCREEN_MIDDLE_Y, 0);
}

void LevelEnd::fxCoolMessageBurst_addMsg(int stringId, Reference<String> text, int sound, int bandColour) {
    // Takes the first free place. When all BURST_SIZE places are filled the line is dropped
    // without notice.
    for (int i = 0; i < BURST_SIZE; ++i) {
        if (fxCoolMessageBurst_messages[i]) continue;
        fxCoolMessageBurst_messages[i] = text;
        fxCoolMessageBurst_stringId[i] = stringId;
        fxCoolMessageBurst_soundFX[i] = sound < 0 ? DEFAULT_BURST_SOUND : sound;
        fxCoolMessageBurst_bgColor[i] = bandColour;
        return;
    }
}

void LevelEnd::fxCoolMessageBurst_addMsg(int stringId, int sound, int bandColour) {
    fxCoolMessageBurst_addMsg(stringId, loadedText(stringId), sound, bandColour);
}

void LevelEnd::fxCoolMessageBurst_clear() {
    // A null text alone marks a place as free; the other arrays keep old values until the place is
    // filled again.
    for (int i = 0; i < BURST_SIZE; ++i) fxCoolMessageBurst_messages[i] = nullptr;
}

void LevelEnd::fxCoolMessageBurst_launch() {
    int lines = 0;
    for (int i = 0; i < BURST_SIZE; ++i)
        if (fxCoolMessageBurst_messages[i]) ++lines;
    // Without a loaded font the lines share one height.
    Reference<FontData> font = _fonts ? _fonts[BURST_FONT] : nullptr;
    int spacing = font ? 2 * font->getHeight() : 0;
    // Centres the block on the screen's middle: three lines with a font height of 20 are 40 apart,
    // at 40 above, the middle and 40 below.
    int top = SCREEN_MIDDLE_Y - (std::max(lines - 1, 0) * spacing) / 2;
    for (int i = BURST_SIZE - 1; i >= 0; --i) {
        if (!fxCoolMessageBurst_messages[i]) continue;
        int k = 0;
        for (int below = 0; below < i; ++below)
            if (fxCoolMessageBurst_messages[below]) ++k;
        fxCreateCoolMsg(fxCoolMessageBurst_stringId[i], fxCoolMessageBurst_messages[i],
                        k * BURST_LINE_DELAY_MS, fxCoolMessageBurst_soundFX[i], top + k * spacing,
                        fxCoolMessageBurst_bgColor[i]);
    }
}

void LevelEnd::createChangeFloater(int change, int colour) {
    if (easyMode) return;
    int id = change >= 0 ? CStrings::RANK_GAIN_LINE : CStrings::RANK_LOSS_LINE;
    // The sign is carried by the choice of text, so a change of -12 shows the loss line with 12.
    addFilledLine(id, colour, change < 0 ? -change : change);
}

void LevelEnd::initEffects() {
    fxType = newArray<byte>(EFFECT_SLOTS);
    fxRoom = newArray<int>(EFFECT_SLOTS);
    fxStartTime = newArray<int>(EFFECT_SLOTS);
    fxPar1 = newArray<int>(EFFECT_SLOTS);
    fxPar2 = newArray<int>(EFFECT_SLOTS);
    fxPar3 = newArray<int>(EFFECT_SLOTS);
    fxPar4 = newArray<int>(EFFECT_SLOTS);
    fxPar5 = newArray<int>(EFFECT_SLOTS);
    // Comes last because the effect arrays must exist before they can be emptied.
    emptyEffects();
}

} // namespace defaultpkg::quarn
