/*
 * Adds up the running shakes of an object and writes the sum to its local position and rotation at
 * every update, replacing what was there; a resting offset therefore belongs on a parent. The
 * manager lists the effects by tag, from Created to Destroyed. Shakes enter through Shake, to
 * which the other methods lead, and each caller gets back the instance that the effect holds.
 */
#include "kits/camera/camera_shaker_effect.h"

#include "engine/core/log.h"

namespace tamberlode {

using Instance = CameraShakerEffect::Instance;

void CameraShakerEffect::Created() {
    // Settled before registering, because Destroyed looks the effect up by the same tag.
    if (cameraTag.empty()) cameraTag = name();
    CameraShakerManager::AddCameraShaker(cameraTag, *this);
    // Kept because Update overwrites the position; a UI camera gets this depth back.
    UI_Z = transform().localPosition().z;
}

void CameraShakerEffect::Destroyed() {
    // If the tag was refused, it is somebody else's.
    if (CameraShakerManager::Find(cameraTag) == this) {
        CameraShakerManager::RemoveCameraShaker(cameraTag);
    }
}

void CameraShakerEffect::Update() {
    const auto isInactive = [](const Instance& shake) {
        return shake->state() == ShakeInstance::State::Inactive;
    };
    // An inactive shake that is not marked for deletion stays in the list and is passed over below
    // until it is active again.
    std::erase_if(_instances, [&](const Instance& shake) {
        return isInactive(shake) && shake->deleteWhenInactive;
    });

    Vector3 posAddShake;
    Vector3 rotAddShake;
    for (const Instance& shake : _instances) {
        if (isInactive(shake)) continue;
        posAddShake += shake->Step() * shake->positionInfluence;
        rotAddShake += shake->Step() * shake->rotationInfluence;
    }
    // Comes after the sum, so that no shake can change the depth.
    if (isUICamera) posAddShake.z = UI_Z;
    transform().SetLocalPosition(posAddShake);
    transform().SetLocalEuler(rotAddShake);
}

Instance CameraShakerEffect::Shake(Instance instance) {
    // Refused here, since Update uses each entry without a check.
    if (!instance) throw NoneError("No shake was given to " + name());
    return _instances.emplace_back(std::move(instance));
}

// The shake is a copy, so setting the influences leaves the caller's own untouched.
Instance CameraShakerEffect::Add(ShakeInstance shake, Vector3 posInfluence, Vector3 rotInfluence) {
    shake.positionInfluence = posInfluence;
    shake.rotationInfluence = rotInfluence;
    return Shake(std::make_shared<ShakeInstance>(shake));
}

Instance CameraShakerEffect::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                       float fadeOutTime) {
    return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, DefaultPosInfluence,
                     DefaultRotInfluence);
}

Instance CameraShakerEffect::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                                       float fadeOutTime, Vector3 posInfluence,
                                       Vector3 rotInfluence) {
    return Add(ShakeInstance::Once(magnitude, roughness, fadeInTime, fadeOutTime), posInfluence,
               rotInfluence);
}

Instance CameraShakerEffect::StartShake(float magnitude, float roughness, float fadeInTime) {
    return StartShake(magnitude, roughness, fadeInTime, DefaultPosInfluence, DefaultRotInfluence);
}

Instance CameraShakerEffect::StartShake(float magnitude, float roughness, float fadeInTime,
                                        Vector3 posInfluence, Vector3 rotInfluence) {
    ShakeInstance shake = ShakeInstance::Sustained(magnitude, roughness);
    shake.fadeInDuration = fadeInTime;
    // With no time to fade in, the shake starts at its full level.
    if (fadeInTime == 0) shake.fadeLevel = 1;
    return Add(shake, posInfluence, rotInfluence);
}

// Gives null without a message, for callers to whom a missing tag is normal; GetCameraShaker logs
// it.
CameraShakerEffect* CameraShakerManager::Find(const std::string& tag) {
    const auto* entry = dicData.Find(tag);
    return entry ? entry->get() : nullptr;
}

// The first effect keeps a tag. A later one is logged and not listed, but still plays the shakes
// given to it directly.
void CameraShakerManager::AddCameraShaker(const std::string& tag, CameraShakerEffect& shake) {
    if (Find(tag)) {
        return log::Error("有重复的CameraShake tag ：" + tag + " gameObject :" + shake.name());
    }
    dicData[tag] = shake;
}

CameraShakerEffect* CameraShakerManager::GetCameraShaker(const std::string& tag) {
    CameraShakerEffect* found = Find(tag);
    if (!found) log::Error("未找到GetCameraShake tag：" + tag);
    return found;
}

}  // namespace tamberlode
