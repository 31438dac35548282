/*
 * Chains tweens without end: each completion starts the next, growing to the ceiling, shrinking to
 * the floor and growing again.
 */
#include "game/fx/grow_and_shrink.h"

namespace tamberlode {

void GrowAndShrink::Created() {
    // Read before the first tween changes it. Both ends are reckoned from it, so the size does not
    // drift: 2 swings between 2.2 and 1.8.
    _initialScale = transform().localScale.x;
    StartScaling(object());
}

void GrowAndShrink::StartScaling(SceneObject& target) {
    const auto again = [scaled = Ref<SceneObject>(target)](GrowAndShrink& self) {
        self.StartScaling(*scaled);
    };
    const auto shrink = [scaled = Ref<SceneObject>(target), again](GrowAndShrink& self) {
        self.ScaleDown(*scaled).OnComplete({&self, again});
    };
    ScaleUp(target).OnComplete({this, shrink});
}

Tween GrowAndShrink::ScaleUp(SceneObject& target) const {
    return tween::Scale(target.transform(), _initialScale * _scaleCeiling, _speed);
}

Tween GrowAndShrink::ScaleDown(SceneObject& target) const {
    return tween::Scale(target.transform(), _initialScale * _scaleFloor, _speed);
}

}  // namespace tamberlode
