#include "engine/motion/animator.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {

void Animator::SetTrigger(std::string_view trigger) {
    if (trigger != "show" && trigger != "hide") {
        throw MissingKeyError(Format("An animator has no trigger \"{0}\"", trigger));
    }
    for (const Tween& tween : std::exchange(_playing, {})) tween.Kill();
    for (const Motion& motion : trigger == "show" ? show : hide) Play(motion);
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
    return motion.target || motion.target.expired() ? motion.target.get() : &object();
}

void Animator::Play(const Motion& motion) {
    const SceneObject* target = TargetOf(motion);
    if (!target) return;
    if (const auto& scale = motion.scale) {
        Transform& scaled = target->transform();
        if (scale->from) scaled.localScale = Vector3::Uniform(*scale->from);
        _playing.push_back(tween::Scale(scaled, scale->to, motion.time).SetEase(motion.ease));
    }
    if (const auto& alpha = motion.alpha) {
        auto& faded = target->Require<Fadable>();
        faded.alpha = alpha->from.value_or(faded.alpha);
        _playing.push_back(tween::Fade(faded, alpha->to, motion.time).SetEase(motion.ease));
    }
}

}  // namespace tamberlode
