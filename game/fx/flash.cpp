/*
 * Runs a tint and a scaling side by side, each starting its own way back when it completes.
 */
#include "game/fx/flash.h"

#include "engine/motion/tween.h"

namespace tamberlode {
namespace {

constexpr float kEachWay = 0.1f;

}  // namespace

void Flash(Text& text, Color color, float growth, float restingScale) {
    const auto whiten = [](Text& flashed) { tween::Tint(flashed, colors::kWhite, kEachWay); };
    const auto settle = [restingScale](Transform& grown) {
        tween::Scale(grown, restingScale, kEachWay);
    };
    tween::Tint(text, color, kEachWay).OnComplete({&text, whiten});
    // Reckoned from restingScale, not the present scale, so overlapping flashes do not add up.
    tween::Scale(text.transform(), restingScale * growth, kEachWay)
        .OnComplete({&text.transform(), settle});
}

}  // namespace tamberlode
