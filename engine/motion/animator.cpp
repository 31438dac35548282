/*
 * Starts and replaces the tweens behind an animator's two triggers. SetTrigger and CrossFade both
 * go through Enter, which ends the running tweens, records the new state and plays its motions.
 * The two differ in whether starting values are applied and in which state counts as current
 * meanwhile. No update runs here: the state is worked out from the clock whenever it is asked for.
 */
#include "engine/motion/animator.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scene/clock.h"

namespace tamberlode {

void Animator::SetTrigger(std::string_view trigger) {
    Enter(trigger, true);
    _fadeEnd = clock::time();
}

void Animator::CrossFade(std::string_view state, float time) {
    // Copied before Enter overwrites _entered. During a fade the state being left still counts as
    // current, so a second cross-fade leaves that one.
    State current = isFading() ? _leaving : _entered;
    Enter(state, false);
    // The time is a share of the state's length: 0.25 of a state of 0.4 seconds fades for 0.1.
    _fadeEnd = clock::time() + time * current.length;
    _leaving = std::move(current);
}

float Animator::normalizedTime() const {
    const State& current = isFading() ? _leaving : _entered;
    // A state whose motions take no time, or that has none, would divide by zero.
    if (current.length <= 0) return 0;
    return static_cast<float>(clock::time() - current.start) / current.length;
}

bool Animator::isFading() const {
    return !clock::HasReached(clock::time(), _fadeEnd);
}

void Animator::Enter(std::string_view trigger, bool fromStartingValues) {
    // Checked before anything changes, so an unknown name leaves the running motions alone.
    if (trigger != "show" && trigger != "hide") {
        throw MissingKeyError(Format("An animator has no trigger \"{0}\"", trigger));
    }
    for (const Tween& tween : std::exchange(_playing, {})) tween.Kill();
    // Starts with length 0, which the loop raises to the longest motion: 0.3 for motions of 0.3
    // and 0.15.
    _entered = {std::string(trigger), clock::time()};
    for (const Motion& motion : _entered.name == "show" ? show : hide) {
        _entered.length = std::max(_entered.length, motion.time);
        Play(motion, fromStartingValues);
    }
}

void Animator::Validate() const {
    for (const auto* motions : {&show, &hide}) {
        for (const Motion& motion : *motions) {
            if (!motion.scale && !motion.alpha) throw ParseError("a motion needs scale or alpha");
            const SceneObject* target = TargetOf(motion);
            if (motion.alpha && target && !target->GetComponent<Fadable>()) {
                throw ParseError(target->name + " cannot fade: it has no canvas group");
            }
        }
    }
}

SceneObject* Animator::TargetOf(const Motion& motion) const {
    // A target that was given but is gone yields null, so its motion is skipped instead of falling
    // on the animator's own object.
    return motion.target || motion.target.expired() ? motion.target.get() : &object();
}

void Animator::Play(const Motion& motion, bool fromStartingValues) {
    const SceneObject* target = TargetOf(motion);
    if (!target) return;
    if (const auto& scale = motion.scale) {
        Transform& scaled = target->transform();
        // Set at once, not at the tween's first step, so no frame shows the old scale.
        if (fromStartingValues && scale->from) scaled.localScale = Vector3::Uniform(*scale->from);
        _playing.push_back(tween::Scale(scaled, scale->to, motion.time).SetEase(motion.ease));
    }
    if (const auto& alpha = motion.alpha) {
        auto& faded = target->Require<Fadable>();
        if (fromStartingValues) faded.alpha = alpha->from.value_or(faded.alpha);
        _playing.push_back(tween::Fade(faded, alpha->to, motion.time).SetEase(motion.ease));
    }
}

}  // namespace tamberlode
