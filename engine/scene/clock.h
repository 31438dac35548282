// The frame clock, the only source of time for what happens in a scene. All figures are seconds.
#pragma once

#include <cstdint>

namespace tamberlode::clock {

// After a stall a frame is no longer than this, so that nothing jumps.
constexpr double kLongestFrame = 1.0 / 3;
constexpr float kFixedStep = 0.02f;

// Scaled: these stand still at a time scale of 0.
double time();
float deltaTime();

double unscaledTime();
float unscaledDeltaTime();

void SetTimeScale(float scale);

// 0 before the first frame.
std::int64_t frame();

// Forgives rounding, so that 0.1 s is six frames of 1/60 s and not seven.
constexpr bool HasReached(double now, double deadline) {
    return now >= deadline - 1e-5;
}

// For the frame loop.
void Advance(double elapsed);
// True, and counts one, while fixed steps lag behind the time.
bool TakeFixedStep();

}  // namespace tamberlode::clock
