// A short message waiting to be shown by a ToastWindow.
#pragma once

#include <string>

#include "engine/core/describe.h"

namespace tamberlode {

enum class ToastPositionEnum { high, middle, low, verylow };
DESCRIBE_ENUM(ToastPositionEnum, high, middle, low, verylow)

struct ToastInfo {
    std::string message;
    ToastPositionEnum positionEnum = ToastPositionEnum::middle;
    float time = 0;  // seconds between its fade-in and its fade-out
};

}  // namespace tamberlode
