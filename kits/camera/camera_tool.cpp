/*
 * Each timer step puts the transform at a random point in a sphere around its resting position,
 * and the sphere's radius shrinks by a constant amount per step until End puts the transform back.
 */
#include "kits/camera/camera_tool.h"

#include <utility>

#include "engine/core/random.h"

namespace tamberlode {
namespace {

constexpr float kAmplitudeLost = 0.2f;

}  // namespace

void CameraTool::shake(Transform& _ts, float _intensity, float _time) {
    // Comes before the position is read: a transform that is still shaking is first put back, so
    // its displaced place is not taken for the resting one.
    End();
    ts = _ts;
    oldpos = _ts.position();
    time = _intensity * _time;
    dctime = 0;
    intensity = _intensity;
    nwintensity = time > 0 ? decay / time * kAmplitudeLost : 0;
    te = Timer::CallBackOfIntervalTimer(decay, &Step);
}

void CameraTool::Step(const Args&) {
    if (!ts || time < dctime) return End();
    ts->SetPosition(oldpos + random::InsideUnitSphere() * intensity);
    intensity -= nwintensity;
    dctime += decay;
}

void CameraTool::End() {
    if (!te) return;
    // By name, which is no error if somebody has destroyed all timers meanwhile.
    Timer::DestroyTimer(std::exchange(te, nullptr)->m_timerName);
    if (ts) ts->SetPosition(oldpos);
}

}  // namespace tamberlode
