// Adds up any number of shakes into its object's local position and rotation, which it overwrites
// in every frame: so the camera is placed by a parent. Other code finds it by its tag.
//
// A shake is stepped once for the position and again for the rotation, so it runs through its
// fades in half their time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/motion/shake_instance.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class CameraShakerEffect final : public Component {
public:
    using Instance = std::shared_ptr<ShakeInstance>;

    Vector3 DefaultPosInfluence{0.15f, 0.15f, 0.15f};
    Vector3 DefaultRotInfluence{1, 1, 1};
    std::string cameraTag;    // empty: the object's name
    bool isUICamera = false;  // keeps its local z

    // Each adds a shake and answers with it.
    Instance Shake(Instance instance);
    Instance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    Instance ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                       Vector3 posInfluence, Vector3 rotInfluence);
    // These go on until the shake's `sustain` is cleared.
    Instance StartShake(float magnitude, float roughness, float fadeInTime);
    Instance StartShake(float magnitude, float roughness, float fadeInTime, Vector3 posInfluence,
                        Vector3 rotInfluence);

    std::vector<Instance> ShakeInstances() const { return _instances; }

protected:
    void Created() override;
    void Update() override;
    void Destroyed() override;

private:
    Instance Add(ShakeInstance shake, Vector3 posInfluence, Vector3 rotInfluence);

    float UI_Z = 0;
    std::vector<Instance> _instances;

    DESCRIBE(CameraShakerEffect, Component, DefaultPosInfluence, DefaultRotInfluence, cameraTag,
             isUICamera)
};

class CameraShakerManager {
public:
    // A tag in use is logged as an error, and stays with its shaker.
    static void AddCameraShaker(const std::string& tag, CameraShakerEffect& shake);
    static void RemoveCameraShaker(const std::string& tag) { dicData.Remove(tag); }
    // Null for an unknown tag, which is logged as an error.
    static CameraShakerEffect* GetCameraShaker(const std::string& tag);

private:
    friend class CameraShakerEffect;

    static CameraShakerEffect* Find(const std::string& tag);

    static inline OrderedMap<std::string, Ref<CameraShakerEffect>> dicData;
};

}  // namespace tamberlode
