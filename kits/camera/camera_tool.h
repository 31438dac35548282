// Shakes any transform about the place where it stands, on the timer service. There is one shake at
// a time: a new one ends the one before it, and every shake ends with its transform back at rest.
#pragma once

#include "engine/scene/transform.h"
#include "framework/services/timer.h"

namespace tamberlode {

class CameraTool {
public:
    // It takes 100 x `_intensity` x `_time` steps, at most one in a frame, over which the
    // amplitude falls from `_intensity` by 0.2.
    static void shake(Transform& _ts, float _intensity = 0.2f, float _time = 1);

private:
    static constexpr float decay = 0.01f;  // the time of a step

    static void Step(const Args&);
    static void End();

    static inline float time = 0;
    static inline float dctime = 0;  // the time stepped so far
    static inline float intensity = 0;
    static inline float nwintensity = 0;  // lost in each step
    static inline Vector3 oldpos;
    static inline Ref<Transform> ts;
    static inline Timer::Handle te;  // none between shakes
};

}  // namespace tamberlode
