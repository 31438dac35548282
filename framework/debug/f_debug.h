// A logging facade that is switched off for good: nothing given to it is logged or drawn.
#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/vector.h"

namespace tamberlode {

class FDebug {
public:
    static constexpr bool isDebugBuild = false;
    static constexpr bool developerConsoleVisible = false;

    static void Log(const auto& /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogWarning(const auto& /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogError(const auto& /*message*/, const Object* /*context*/ = nullptr) {}
    static void LogException(const auto& /*exception*/, const Object* /*context*/ = nullptr) {}

    static void DrawLine(Vector3 /*start*/, Vector3 /*end*/, Color = colors::kWhite,
                         float /*duration*/ = 0, bool /*depthTest*/ = true) {}
    static void DrawRay(Vector3 /*start*/, Vector3 /*direction*/, Color = colors::kWhite,
                        float /*duration*/ = 0, bool /*depthTest*/ = true) {}

    static void Break() {}
    static void DebugBreak() {}
};

}  // namespace tamberlode
