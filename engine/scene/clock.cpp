/*
 * Keeps a scaled and an unscaled time in one shared record. Advance moves both once a frame;
 * TakeFixedStep, called until it returns false, then lets the fixed time catch up with the scaled
 * one.
 */
#include "engine/scene/clock.h"

#include <algorithm>

namespace tamberlode::clock {
namespace {

constexpr float kLargestScale = 100;

struct {
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
} now;

}  // namespace

double time() {
    return now.time;
}

float deltaTime() {
    return now.delta;
}

double unscaledTime() {
    return now.unscaledTime;
}

float unscaledDeltaTime() {
    return now.unscaledDelta;
}

void SetTimeScale(float scale) {
    // NaN fails the comparison and, like a negative scale, stops the time.
    now.scale = scale > 0 ? std::min(scale, kLargestScale) : 0;
}

std::int64_t frame() {
    return now.frame;
}

void Advance(double elapsed) {
    const double step = elapsed > 0 ? std::min(elapsed, kLongestFrame) : 0;
    now.unscaledDelta = static_cast<float>(step);
    now.delta = static_cast<float>(step * now.scale);
    now.unscaledTime += step;
    now.time += step * now.scale;
    ++now.frame;
}

bool TakeFixedStep() {
    // After a first frame of 0.05 s this grants two steps, and the remaining 0.01 s counts towards
    // the next frame.
    if (!HasReached(now.time, now.fixedTime + kFixedStep)) return false;
    now.fixedTime += kFixedStep;
    return true;
}

}  // namespace tamberlode::clock
