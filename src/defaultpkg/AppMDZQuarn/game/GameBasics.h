#pragma once

#include "defaultpkg/AppMDZQuarn/engine/Sine.h"
#include "defaultpkg/AppMDZQuarn/game/Checkpoint.h"
#include "defaultpkg/AppMDZQuarn/game/MazeGeometry.h"
#include "defaultpkg/AppMDZQuarn/game/Play.h"

#include <cstdint>

namespace defaultpkg::quarn {

// What every rule reads or draws: game time, chance, the sine lookup, the
// maze's geometry and cell centres.
struct GameBasics : Play, Checkpoint, Sine, MazeGeometry {
    static constexpr int OFF_MAZE = INT32_MIN; // the position of a free slot

    // The game clock less the time that passed between storing a checkpoint
    // and restoring it.
    static int gameTime();

    // |next| mod n, the lowest integer counting as 0.
    static int randomBelow(int n);
    static int randomAbs();

    // Angles in 512ths of a turn; 16.16 results.
    static int sine(int angle);
    static int cosine(int angle) { return sine(angle + QUARTER_TURN); }
    // A distance scaled by sin or cos, formed in 64 bits.
    static int scaleBy(int trig, int distance) { return static_cast<int>((int64_t(trig) * distance) >> 16); }

    // Easings along the sine wave, from 0 at t 0 to amount at t = duration.
    // Out is fastest at the start, in at the end; in-out follows half a wave
    // and is slow at both ends.
    static int easeOut(int amount, int t, int duration) {
        return scaleBy(sine(t * QUARTER_TURN / duration), amount);
    }
    static int easeIn(int amount, int t, int duration) {
        return scaleBy(sine(t * QUARTER_TURN / duration + 3 * QUARTER_TURN), amount) + amount;
    }
    static int easeInOut(int amount, int t, int duration) {
        int64_t twice = int64_t(scaleBy(sine(t * HALF_TURN / duration + 3 * QUARTER_TURN), amount)) + amount;
        return static_cast<int>(twice / 2);
    }

    // -1, 0 or 1 by the sign of v.
    static int sign(int64_t v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

    static int cellCentre(int cell) { return cell * CELL_SIZE + HALF_CELL_SIZE; }
    static int cellOf(int position) { return position / CELL_SIZE; }

    // The arctangent approximation used for facings, in 512ths of a turn,
    // y pointing down.
    static int angleTowards(int dx, int dy);
};

} // namespace defaultpkg::quarn
