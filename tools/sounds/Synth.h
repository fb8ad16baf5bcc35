#pragma once

#include "Recipes.h"
#include "Wave.h"

namespace sounds {

constexpr int EFFECT_RATE = 22050;

// Every layer is drawn additively below the top of the band, so nothing
// folds back at this low rate; the sum is scaled to the recipe's peak.
Wave synthesise(const Recipe& recipe);

} // namespace sounds
