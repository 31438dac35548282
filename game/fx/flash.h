#pragma once

#include "engine/ui/text.h"

namespace tamberlode {

// How much the counters of the wallet and of the run grow.
constexpr float kCounterGrowth = 1.25f;

// Draws the eye to a number: it turns `color` and grows by `growth` times, then turns white and
// goes back to `restingScale`. Flashes may overlap, and still end at rest.
void Flash(Text& text, Color color, float growth, float restingScale);

}  // namespace tamberlode
