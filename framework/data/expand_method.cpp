#include "framework/data/expand_method.h"

#include <numbers>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene_object.h"
#include "framework/data/parse_tool.h"

namespace tamberlode {
namespace {

constexpr float kUnitTolerance = 1e-6f;

void CheckLayer(int layer) {
    if (layer != 0) throw RangeError(Format("An animator has no layer {0}", layer));
}

void TellParticles(SceneObject& root, void (IParticleSystem::*order)()) {
    for (auto* system : root.GetComponentsInChildren<IParticleSystem>()) (system->*order)();
}

}  // namespace

std::string ExpandMethod::ToSaveString(Vector2 value) {
    return Format("{0},{1}", value.x, value.y);
}

std::string ExpandMethod::ToSaveString(Vector3 value) {
    return Format("{0},{1},{2}", value.x, value.y, value.z);
}

std::string ExpandMethod::ToSaveString(Color value) {
    return Format("{0},{1},{2},{3}", value.r, value.g, value.b, value.a);
}

std::string ExpandMethod::ToSaveString(std::span<const std::string> texts) {
    return Join(texts, {&ParseTool::kListBar, 1});
}

Vector3 ExpandMethod::Vector3RotateInXZ(Vector3 dir, float angle) {
    const float sine = std::sin(angle * kDegreesToRadians);
    const float cosine = std::cos(angle * kDegreesToRadians);
    return {dir.x * cosine - dir.z * sine, dir.y, dir.x * sine + dir.z * cosine};
}

Vector3 ExpandMethod::Vector3RotateInXZ2(Vector3 dir, float angle) {
    return Vector3RotateInXZ(dir, -angle);
}

Vector3 ExpandMethod::PostionRotateInXZ(Vector3 pos, Vector3 center, float angle) {
    const Vector3 turned = Vector3RotateInXZ2(pos - center, angle);
    return {center.x + turned.x, pos.y, center.z + turned.z};
}

float ExpandMethod::GetRotationAngle(Vector3 dir, Vector3 aimDir) {
    // Rounding can take the product of two unit vectors to either side of 1.
    const double cosine = std::clamp<double>(dir.Dot(aimDir), -1, 1);
    if (dir == aimDir && cosine > 1 - kUnitTolerance) return 0;
    const auto angle = static_cast<float>(std::acos(cosine) * 180 / std::numbers::pi);
    if (angle == 0 || angle == 180) return angle;
    return dir.x * aimDir.z - dir.z * aimDir.x < 0 ? angle : 360 - angle;
}

void ExpandMethod::SetScale(Transform& tr, Vector3 scale, bool recursion) {
    tr.localScale = scale;
    if (!recursion) return;
    tr.object().Visit([&](SceneObject& object) { object.transform().localScale = scale; });
}

void ExpandMethod::SetActiveOptimize(SceneObject& go, bool isActive) {
    if (go.activeSelf() != isActive) go.SetActive(isActive);
}

void ExpandMethod::CustomCrossFade(Animator& anim, std::string_view animName, int layer,
                                   float time) {
    CheckLayer(layer);
    if (anim.currentState() == animName || anim.nextState() == animName) return;
    anim.CrossFade(animName, time);
}

float ExpandMethod::GetCrossFadeProgress(const Animator& anim, int layer) {
    CheckLayer(layer);
    return anim.nextState().empty() ? 1 : Repeat(anim.normalizedTime(), 1);
}

void ExpandMethod::RecursionPlay(SceneObject& ps) {
    TellParticles(ps, &IParticleSystem::Play);
}

void ExpandMethod::RecursionStop(SceneObject& ps) {
    TellParticles(ps, &IParticleSystem::Stop);
}

void ExpandMethod::RecursionPause(SceneObject& ps) {
    TellParticles(ps, &IParticleSystem::Pause);
}

}  // namespace tamberlode
