// Small operations on values and objects: the text forms that ParseTool reads back, turns in the
// ground plane, and shortcuts for hierarchies. Angles are degrees.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace tamberlode {

class Animator;
class SceneObject;
class Transform;

// The engine draws no particles of its own. A component that emits some derives from this too.
class IParticleSystem {
public:
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;

protected:
    ~IParticleSystem() = default;
};

class ExpandMethod {
public:
    static std::string ToSaveString(Vector2 value);
    static std::string ToSaveString(Vector3 value);
    static std::string ToSaveString(Color value);
    static std::string ToSaveString(std::span<const std::string> texts);

    // Seen from above, the first turns anticlockwise, and the other two clockwise.
    static Vector3 Vector3RotateInXZ(Vector3 dir, float angle);
    static Vector3 Vector3RotateInXZ2(Vector3 dir, float angle);
    static Vector3 PostionRotateInXZ(Vector3 pos, Vector3 center, float angle);
    // The clockwise turn from one unit vector to another, from 0 to 360.
    static float GetRotationAngle(Vector3 dir, Vector3 aimDir);

    static void SetScale(Transform& tr, Vector3 scale, bool recursion = false);
    static void SetActiveOptimize(SceneObject& go, bool isActive);

    // An animator has one layer, 0; any other is a RangeError.
    // Does nothing when the animator is in that state, or on its way there.
    static void CustomCrossFade(Animator& anim, std::string_view animName, int layer, float time);
    // During a fade, how far the current state is through its present round; otherwise 1.
    static float GetCrossFadeProgress(const Animator& anim, int layer);

    // Every particle system on the object and below it.
    static void RecursionPlay(SceneObject& ps);
    static void RecursionStop(SceneObject& ps);
    static void RecursionPause(SceneObject& ps);
};

}  // namespace tamberlode
