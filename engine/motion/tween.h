// A tween changes one property of its target over scaled time, from its present value, easing out.
// It takes its first step in the frame in which it is made. It ends with its target, and its
// completion is then not called. Of two tweens on one property, the newer has the last word.
#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/motion/ease.h"
#include "engine/scene/transform.h"

namespace tamberlode {

struct RunningTween;

// A handle. It may be dropped: the tween goes on. On an ended tween every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<RunningTween> running) : _running(running) {}

    Tween SetEase(Ease ease) const;
    Tween OnComplete(const Callback<void()>& completion) const;
    // Leaves the property where it is, and does not call the completion.
    void Kill() const;
    bool isPlaying() const;

private:
    Ref<RunningTween> _running;
};

namespace tween {

// The general form: `apply` gets the eased progress, exactly 1 at last, and only while the target
// lives, so it may capture the target by reference.
Tween Run(const Object& target, float seconds, std::function<void(float)> apply);

Tween Move(Transform& target, Vector3 worldPosition, float seconds);
Tween MoveLocalY(Transform& target, float y, float seconds);
// To Euler angles in the world, each the shortest way.
Tween Rotate(Transform& target, Vector3 degrees, float seconds);
Tween Scale(Transform& target, Vector3 scale, float seconds);
Tween Scale(Transform& target, float scale, float seconds);

// Jolts the local position `vibrato` times a second, ever less, each time roughly back the way it
// came, give or take `randomness` degrees. It ends where it began.
Tween Shake(Transform& target, float seconds, float strength, int vibrato, float randomness);

// Springs the scale out by `punch` and back. `elasticity` is how far it swings the other way.
Tween PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity);

// For anything with a `color`.
template <class Colored>
Tween Tint(Colored& target, Color color, float seconds) {
    return Run(target, seconds, [&target, from = target.color, color](float t) {
        target.color = t == 1 ? color : LerpUnclamped(from, color, t);
    });
}

// For anything with an `alpha`.
template <class Faded>
Tween Fade(Faded& target, float alpha, float seconds) {
    return Run(target, seconds, [&target, from = target.alpha, alpha](float t) {
        target.alpha = t == 1 ? alpha : LerpUnclamped(from, alpha, t);
    });
}

// For the frame loop.
void Step();

}  // namespace tween
}  // namespace tamberlode
