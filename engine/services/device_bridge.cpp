/*
 * Answers calls to device classes from a table of local functions. A DeviceObject carries only a
 * class name, and Call looks up that name, the member and the number of arguments. What the
 * notification functions remember is shared by all objects and guarded by one lock. Init must be
 * given the activity before NotifyText is called.
 */
#include "engine/services/device_bridge.h"

#include <mutex>

#include "engine/core/errors.h"
#include "engine/services/application.h"
#include "engine/services/device.h"

namespace tamberlode {
namespace {

constexpr char kPlayerClass[] = "PlayerActivity";
constexpr char kActivityClass[] = "android.content.ContextWrapper";
constexpr char kFileClass[] = "java.io.File";
constexpr char kNotificationClass[] = "com.wenno.drast.OpenNotification";

std::mutex bridgeLock;
bool notificationsHaveActivity = false;
std::vector<bridge::Notification> notifications;

Value InitNotifications(const Args& arguments) {
    // Each Init decides anew, so one with an object of another class makes NotifyText throw again.
    notificationsHaveActivity = arguments[0].As<DeviceObject>().className == kActivityClass;
    return {};
}

Value NotifyText(const Args& arguments) {
    if (!notificationsHaveActivity) throw NoneError("The notification plug-in has no activity");
    notifications.push_back(
        {arguments[0].As<int>(), arguments[1].As<std::int64_t>(), arguments[2].As<std::string>()});
    return {};
}

Value ClearNotifications(const Args&) {
    notifications.clear();
    return {};
}

struct StandIn {
    std::string_view className;
    std::string_view member;
    std::size_t argumentCount;
    Value (*call)(const Args& arguments);
};

// A field is a row with no arguments. Lambdas here must capture nothing, or they would not convert
// to the plain function pointer.
constexpr StandIn kStandIns[] = {
    {kPlayerClass, "currentActivity", 0,
     [](const Args&) -> Value { return DeviceObject{kActivityClass}; }},
    {kActivityClass, "getPackageName", 0,
     [](const Args&) -> Value { return application::kIdentifier; }},
    {"android.os.Environment", "getExternalStorageDirectory", 0,
     [](const Args&) -> Value { return DeviceObject{kFileClass}; }},
    {kFileClass, "getAbsolutePath", 0,
     [](const Args&) -> Value { return application::persistentDataPath(); }},
    {"com.pemby.tarsel.lib.DeviceUtils", "getUniqueId", 0,
     [](const Args&) -> Value { return device::uniqueIdentifier(); }},
    {kNotificationClass, "Init", 1, &InitNotifications},
    {kNotificationClass, "NotifyText", 3, &NotifyText},
    {kNotificationClass, "Clear", 0, &ClearNotifications},
};

}  // namespace

Value DeviceObject::Call(std::string_view member, const Args& arguments) const {
    const std::lock_guard lock(bridgeLock);
    for (const StandIn& standIn : kStandIns) {
        // The count is part of the match, so the functions can index their arguments unchecked:
        // NotifyText with two arguments ends in the error below.
        if (standIn.className == className && standIn.member == member &&
            standIn.argumentCount == arguments.size()) {
            return standIn.call(arguments);
        }
    }
    throw MissingKeyError(
        Format("The device has no {0}.{1} of {2} arguments", className, member, arguments.size()));
}

namespace bridge {

DeviceObject CurrentActivity() {
    return DeviceObject{kPlayerClass}.Call("currentActivity").As<DeviceObject>();
}

void AttachCurrentThread() {
    // The stand-ins take a lock instead, and so need no introduction.
}

std::vector<Notification> scheduledNotifications() {
    const std::lock_guard lock(bridgeLock);
    // The copy is made before the lock is released, so the caller can read it while other threads
    // add notifications.
    return notifications;
}

}  // namespace bridge
}  // namespace tamberlode
