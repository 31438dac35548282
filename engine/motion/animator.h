// Plays the motions that a template gives for the triggers "show" and "hide":
//
//     Animator:
//       show:
//         - {target: Panel, scale: [0.7, 1], time: 0.3, ease: OutBack}
//         - {alpha: [0, 1], time: 0.15}
//       hide:
//         - {alpha: {to: 0}, time: 0.18}
//
// The motions of a trigger run together, on scaled time, and go on while the object is inactive.
// A trigger ends those of the one before it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

// A component whose opacity a motion can change, such as a canvas group.
class Fadable : public Component {
public:
    float alpha = 1;

    DESCRIBE(Fadable, Component, alpha)
};

struct MotionRange {
    std::optional<float> from;  // none: the present value
    float to = 1;

    static constexpr bool kIsTuple = true;
    DESCRIBE(MotionRange, void, from, to)
};

struct Motion {
    Ref<SceneObject> target;  // none: the animator's own object
    std::optional<MotionRange> scale;
    std::optional<MotionRange> alpha;  // of the target's Fadable
    float time = 0.2f;
    Ease ease = Ease::OutQuad;

    DESCRIBE(Motion, void, target, scale, alpha, time, ease)
};

class Animator final : public Component {
public:
    std::vector<Motion> show;
    std::vector<Motion> hide;

    // The starting values are set before this returns. Any other name is a MissingKeyError.
    void SetTrigger(std::string_view trigger);

    // Plays a trigger's motions from the present values, without a jump. The trigger counts as the
    // next state for `time` lengths of the current one, and then as the current state.
    void CrossFade(std::string_view state, float time);

    // Names of triggers; empty for none.
    std::string_view currentState() const { return (isFading() ? _leaving : _entered).name; }
    std::string_view nextState() const { return isFading() ? _entered.name : std::string_view(); }
    // How many of its own lengths the current state has run.
    float normalizedTime() const;

    void Validate() const override;

private:
    struct State {
        std::string name;
        double start = 0;
        float length = 0;
    };

    bool isFading() const;
    void Enter(std::string_view trigger, bool fromStartingValues);
    SceneObject* TargetOf(const Motion& motion) const;
    void Play(const Motion& motion, bool fromStartingValues);

    std::vector<Tween> _playing;
    State _entered;
    State _leaving;
    double _fadeEnd = 0;

    DESCRIBE(Animator, Component, show, hide)
};

}  // namespace tamberlode
