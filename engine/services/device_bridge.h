// The bridge to the device's own classes and plug-ins, which are called by name:
//
//     const DeviceObject activity = bridge::CurrentActivity();
//     const std::string package = activity.Call("getPackageName").As<std::string>();
//
// Behind it stand local stand-ins for the classes that the framework names. A DeviceObject is a
// plain value, so there is nothing to release. An unknown class or member is a MissingKeyError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

namespace tamberlode {

// A class of the device, or an object of that class.
struct DeviceObject {
    std::string className;

    // Calls a method or reads a field.
    Value Call(std::string_view member, const Args& arguments = {}) const;
};

namespace bridge {

// The field "currentActivity" of the engine's player activity class.
DeviceObject CurrentActivity();

// Lets the calling thread use the bridge.
void AttachCurrentThread();

struct Notification {
    int number = 0;
    std::int64_t delayMilliseconds = 0;
    std::string text;

    bool operator==(const Notification&) const = default;
};

// What the notification plug-in's stand-in has been asked to show. It shows nothing.
std::vector<Notification> scheduledNotifications();

}  // namespace bridge
}  // namespace tamberlode
