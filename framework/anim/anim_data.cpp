// A record's life, from Init to its last pass.
#include "framework/anim/anim_data.h"

#include "engine/core/log.h"
#include "engine/scene/clock.h"

namespace tamberlode {
namespace {

// Relies on the custom types standing together in AnimType, with Custom_Vector4 first and
// Custom_Float last.
bool IsCustom(AnimType type) {
    return type >= AnimType::Custom_Vector4 && type <= AnimType::Custom_Float;
}

}  // namespace

void AnimData::Init() {
    // Remembered so that canRun can tell a receiver that has gone from one that was never set.
    _hadReceiver = hasReceiver();
    // Custom types hand their values to a callback, so they get by without an object, which the
    // branch below dereferences.
    if (!IsCustom(m_animType)) {
        SceneObject& object = *m_animGameObejct;
        switch (m_animType) {
            case AnimType::Color:
            case AnimType::Alpha: CollectRenderers(object); break;
            case AnimType::VORN_Color:
            case AnimType::VORN_Alpha: CollectGraphics(object); break;
            case AnimType::VORN_AnchoredPosition:
            case AnimType::VORN_SizeDetal:
                m_rectRransform = object.GetComponent<RectTransform>();
                break;
            case AnimType::Blink: break;
            default: m_transform = object.transform();
        }
    }
    if (m_pathType != PathType::Line) InitPath();
}

bool AnimData::hasReceiver() const {
    return m_customMethodV4 || m_customMethodV3 || m_customMethodV2 || m_customMethodFloat;
}

bool AnimData::canRun() const {
    return !m_animGameObejct.expired() && (!_hadReceiver || hasReceiver()) && hasPath();
}

void AnimData::executeUpdate() {
    const float frameTime = m_ignoreTimeScale ? clock::unscaledDeltaTime() : clock::deltaTime();
    // The frame that uses up the delay does not count towards the pass, and what it overruns is
    // not carried over: a delay of 0.05 with frames of 0.02 takes three of them, and time starts
    // with the fourth.
    if (clock::HasReached(0, m_delayTime)) {
        m_currentTime += frameTime;
    } else {
        m_delayTime -= frameTime;
    }
    if (clock::HasReached(m_currentTime, m_totalTime)) {
        // Held at the end so that the last step applies the exact end of the pass, however long
        // the frame was.
        m_currentTime = m_totalTime;
        m_isDone = true;
    }
    Apply();
}

void AnimData::ExecuteCallBack() {
    // Raises the flag and reads its former state in one step, so a nested call returns at once.
    if (std::exchange(_isCallingBack, true)) return;
    Guard("an animation's callback", [&] { m_callBack(m_parameter); });
    _isCallingBack = false;
}

bool AnimData::AnimReplayLogic() {
    if (m_repeatType == RepeatType::Once) return false;
    if (m_repeatType == RepeatType::PingPang) {
        std::swap(m_fromV2, m_toV2);
        std::swap(m_fromFloat, m_toFloat);
        std::swap(m_fromV3, m_toV3);
    }
    m_isDone = false;
    m_currentTime = 0;
    // kForever is -1, so it has to be caught before the subtraction, which would end the
    // animation. Otherwise the count is the total number of passes: 3 goes to 2, 1 and then 0,
    // which answers false after the third.
    if (m_repeatCount == kForever) return true;
    m_repeatCount = SaturatingSubtract(m_repeatCount, 1);
    return m_repeatCount > 0;
}

void AnimData::Apply() {
    switch (m_animType) {
        case AnimType::LocalPosition: return m_transform->SetLocalPosition(PointOnPath());
        case AnimType::Position: return m_transform->SetPosition(PointOnPath());
        case AnimType::LocalScale: m_transform->localScale = PointOnPath(); return;
        case AnimType::LocalRotate: return m_transform->SetLocalEuler(PointOnPath());
        case AnimType::Rotate: return m_transform->SetEuler(PointOnPath());
        case AnimType::Color:
        case AnimType::VORN_Color:
            colTmp = {Eased(m_fromColor.r, m_toColor.r), Eased(m_fromColor.g, m_toColor.g),
                      Eased(m_fromColor.b, m_toColor.b), Eased(m_fromColor.a, m_toColor.a)};
            return ApplyColor(colTmp);
        case AnimType::Alpha:
        case AnimType::VORN_Alpha: return ApplyAlpha(Eased(m_fromFloat, m_toFloat));
        case AnimType::VORN_AnchoredPosition:
            // Replaces the whole offset, z included, unlike SetAnchoredPosition, which keeps z.
            m_rectRransform->transform().offset = PointOnPath();
            return;
        case AnimType::VORN_SizeDetal: return ApplySize();
        case AnimType::Custom_Vector4:
            return m_customMethodV4({Eased(m_fromV4.x, m_toV4.x), Eased(m_fromV4.y, m_toV4.y),
                                     Eased(m_fromV4.z, m_toV4.z), Eased(m_fromV4.w, m_toV4.w)});
        case AnimType::Custom_Vector3: return m_customMethodV3(PointOnPath());
        case AnimType::Custom_Vector2: return m_customMethodV2(PointOnPath().xy());
        case AnimType::Custom_Float: return m_customMethodFloat(Eased(m_fromFloat, m_toFloat));
        case AnimType::Blink: return StepBlink();
    }
}

// Init leaves the reference empty when the object has no RectTransform. That is logged at each
// step and does not stop the animation.
void AnimData::ApplySize() {
    if (m_rectRransform) {
        m_rectRransform->size = PointOnPath().xy();
    } else {
        log::Error(m_animGameObejct->name + "缺少RectTransform组件，不能进行sizeDelta变换！！");
    }
}

void AnimData::StepBlink() {
    // The flip waits for the step after the timer falls below 0. With a space of 0.1 and frames of
    // 0.04, three steps bring it to -0.02 and the fourth flips the object and starts the timer
    // again.
    if (m_timer < 0) {
        m_timer = m_space;
        m_animGameObejct->SetActive(!m_animGameObejct->activeSelf());
    } else {
        m_timer -= clock::deltaTime();
    }
}

float AnimData::Eased(float from, float to) const {
    // Without a duration there is no share of time to divide out, so the end value holds from the
    // start.
    if (m_totalTime <= 0) return to;
    return Interpolate(m_interpolationType, from, to, m_currentTime / m_totalTime);
}

}  // namespace tamberlode
