/*
 * Runs values towards their goals over time. The functions such as Move and Scale capture the
 * starting value and hand Run a function that sets the value for a given progress. Run adds it to
 * one shared list, and tween::Step advances that list and then drops what has finished. A Tween is
 * a handle that adjusts or ends an entry of the list. Shake and PunchScale build a path of offsets
 * that Swing follows leg by leg.
 */
#include "engine/motion/tween.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

// A long frame, such as the first after the loop has dozed, passed mostly before a tween that
// starts in it: counted whole, the tween would begin part way through and jump.
constexpr double kLongestFirstStep = 1.0 / 60;

}  // namespace

struct RunningTween : Object {
    // A null target also ends the tween. This matters because the apply functions here hold plain
    // references into their target.
    bool isPlaying() const { return !ended && target; }

    void Step() {
        const double step = clock::deltaTime();
        // A first frame of 0.5 seconds counts as 1/60; later frames count in full.
        elapsed += hasStepped ? step : std::min(step, kLongestFirstStep);
        hasStepped = true;
        ended = clock::HasReached(elapsed, duration);
        // The last step passes exactly 1, whatever the curve would give there.
        apply(ended ? 1 : Evaluate(ease, static_cast<float>(elapsed / duration)));
        // Comes last, so a completion sees the final value in place and the tween no longer
        // playing.
        if (ended) completion();
    }

    Ref<const Object> target;
    std::function<void(float)> apply;
    Callback<void()> completion;
    Ease ease = Ease::OutQuad;
    double duration = 0;
    double elapsed = 0;
    bool hasStepped = false;
    bool ended = false;
};

Tween Tween::SetEase(Ease ease) const {
    if (_running) _running->ease = ease;
    return *this;
}

Tween Tween::OnComplete(const Callback<void()>& completion) const {
    if (_running) _running->completion += completion;
    return *this;
}

void Tween::Kill() const {
    // Only marks the tween: the value stays where it is, the completion does not run, and the next
    // tween::Step removes the entry.
    if (_running) _running->ended = true;
}

bool Tween::isPlaying() const {
    return _running && _running->isPlaying();
}

namespace tween {
namespace {

constexpr int kMostSwings = 1000;

// Holds pointers, so a tween keeps its address when the list grows, even if that happens during
// its own step. The list is not destroyed at exit.
std::vector<std::unique_ptr<RunningTween>>& running() {
    static auto& all = *new std::vector<std::unique_ptr<RunningTween>>;
    return all;
}

Vector3 Toward(Vector3 from, Vector3 to, float t) {
    // Returns the goal itself at the end, free of rounding from the interpolation.
    return t == 1 ? to : LerpUnclamped(from, to, t);
}

int SwingCount(float seconds, int vibrato) {
    // At least 2, so that there is at least one offset between leaving the rest value and
    // returning to it.
    return std::clamp(Truncate(seconds * static_cast<float>(vibrato)), 2, kMostSwings);
}

// Takes a vector of the transform through offsets from its present value, and back to it.
Tween Swing(Transform& target, Vector3 Transform::*property, std::vector<Vector3> offsets,
            float seconds) {
    offsets.insert(offsets.begin(), Vector3{});
    offsets.emplace_back();
    // Refers to the live value but copies the rest value now, so each step is computed from rest
    // and errors do not build up.
    const auto apply = [&value = target.*property, rest = target.*property, offsets](float t) {
        const float along = Clamp01(t) * static_cast<float>(offsets.size() - 1);
        // With 5 points there are 4 legs: t = 0.6 gives 2.4, which is 0.4 of the way along leg 2.
        // At t = 1 the minimum keeps to the last leg, where the next point would lie past the end.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), offsets.size() - 2);
        const float onLeg = Evaluate(Ease::OutQuad, along - static_cast<float>(leg));
        value = rest + Toward(offsets[leg], offsets[leg + 1], onLeg);
    };
    // Each leg is eased by itself, so the whole must run evenly instead of with the default curve.
    return Run(target, seconds, apply).SetEase(Ease::Linear);
}

}  // namespace

Tween Run(const Object& target, float seconds, std::function<void(float)> apply) {
    RunningTween& tween = *running().emplace_back(std::make_unique<RunningTween>());
    tween.target = target;
    tween.duration = seconds;
    tween.apply = std::move(apply);
    // Nothing is applied yet: the value first changes in a later tween::Step, which leaves time to
    // set the easing.
    return Tween(tween);
}

Tween Move(Transform& target, Vector3 worldPosition, float seconds) {
    return Run(target, seconds, [&target, from = target.position(), worldPosition](float t) {
        target.SetPosition(Toward(from, worldPosition, t));
    });
}

Tween MoveLocalY(Transform& target, float y, float seconds) {
    return Run(target, seconds, [&target, from = target.localPosition().y, y](float t) {
        // Read again at each step, so x and z can be changed by others while y moves.
        const Vector3 now = target.localPosition();
        target.SetLocalPosition({now.x, LerpUnclamped(from, y, t), now.z});
    });
}

Tween Rotate(Transform& target, Vector3 degrees, float seconds) {
    const Vector3 from = target.euler();
    // Takes the short way round on each axis: from 350 to 10 degrees is a turn of 20, not of -340.
    // Counting back from the goal makes the end exact.
    const Vector3 turn{DeltaAngle(from.x, degrees.x), DeltaAngle(from.y, degrees.y),
                       DeltaAngle(from.z, degrees.z)};
    return Run(target, seconds,
               [&target, degrees, turn](float t) { target.SetEuler(degrees - turn * (1 - t)); });
}

Tween Scale(Transform& target, Vector3 scale, float seconds) {
    return Run(target, seconds, [&target, from = target.localScale, scale](float t) {
        target.localScale = Toward(from, scale, t);
    });
}

Tween Scale(Transform& target, float scale, float seconds) {
    return Scale(target, Vector3::Uniform(scale), seconds);
}

Tween Shake(Transform& target, float seconds, float strength, int vibrato, float randomness) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vector3> offsets;
    float heading = random::Range(0.0f, 360.0f);
    for (int i = 0; i < swings - 1; ++i) {
        // Shrinks evenly: 5 swings reach 1, 0.8, 0.6 and 0.4 of the strength, and the last leg
        // goes back to rest.
        const float reach = strength * static_cast<float>(swings - i) / static_cast<float>(swings);
        offsets.push_back(Rotation::AngleAxis(heading, kForward) * kRight * reach);
        // Turns to roughly the opposite side; the randomness is how many degrees it may stray
        // either way.
        heading += 180 + random::Range(-randomness, randomness);
    }
    return Swing(target, &Transform::offset, std::move(offsets), seconds);
}

Tween PunchScale(Transform& target, Vector3 punch, float seconds, int vibrato, float elasticity) {
    const int swings = SwingCount(seconds, vibrato);
    std::vector<Vector3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        const float reach = static_cast<float>(swings - i) / static_cast<float>(swings);
        // Odd swings go to the other side of rest, scaled by the elasticity. With 4 swings and an
        // elasticity of 0.5 the offsets are 1, -0.375 and 0.5 times the punch; with 0 it does not
        // pass rest.
        offsets.push_back(punch * (i % 2 == 0 ? reach : -reach * Clamp01(elasticity)));
    }
    return Swing(target, &Transform::localScale, std::move(offsets), seconds);
}

void Step() {
    // Tweens made by a completion wait for the next frame.
    for (std::size_t i = 0, count = running().size(); i < count; ++i) {
        RunningTween& tween = *running()[i];
        // A tween killed earlier in the same pass is skipped. One whose step fails is ended, so
        // the failure does not repeat every frame.
        if (tween.isPlaying() && !Guard("a tween", [&] { tween.Step(); })) tween.ended = true;
    }
    // Left until after the loop, because erasing inside it would shift the indexes.
    std::erase_if(running(), [](const auto& tween) { return !tween->isPlaying(); });
}

}  // namespace tween
}  // namespace tamberlode
