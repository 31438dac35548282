/*
 * Passes text notifications to the plug-in class, each with a running number and its delay in
 * milliseconds, and clears them through the same class. The number is shared by the whole process
 * and starts again from 0 on a clear.
 */
#include "framework/sdk/local_notification_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/services/device_bridge.h"

namespace tamberlode {
namespace {

constexpr char kPluginClass[] = "com.wenno.drast.OpenNotification";

std::int64_t Milliseconds(float seconds) {
    constexpr float kLongest = 9e18f;
    if (std::isnan(seconds)) return 0;
    return static_cast<std::int64_t>(std::clamp(seconds * 1000, -kLongest, kLongest));
}

}  // namespace

LocalNotificationManager& LocalNotificationManager::instance() {
    static LocalNotificationManager manager;
    return manager;
}

void LocalNotificationManager::Init() {
    bridge::AttachCurrentThread();
}

void LocalNotificationManager::AddNotification(float delayTime, const std::string& content) {
    if (!Enabled) return;
    log::Info(Format("Add Local Notify delay: {0}. content: {1}", delayTime, content));
    const DeviceObject plugin{kPluginClass};
    plugin.Call("Init", {bridge::CurrentActivity()});
    plugin.Call("NotifyText", {count++, Milliseconds(delayTime), content});
}

void LocalNotificationManager::CancelAllNotification() {
    count = 0;
    // Fails where there is no activity, before the plug-in is troubled.
    bridge::CurrentActivity();
    DeviceObject{kPluginClass}.Call("Clear");
}

}  // namespace tamberlode
