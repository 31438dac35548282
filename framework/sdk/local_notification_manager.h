// Schedules text notifications through the device's plug-in. Its errors reach the caller.
#pragma once

#include <string>

namespace tamberlode {

class LocalNotificationManager {
public:
    static LocalNotificationManager& instance();

    // For callers on a thread other than the main one.
    void Init();

    // The delay is in seconds.
    void AddNotification(float delayTime, const std::string& content);
    void CancelAllNotification();
    void AddClearNotification() {}

    // While it is false, adding does nothing.
    bool Enabled = true;

private:
    LocalNotificationManager() = default;

    static inline int count = 0;
};

}  // namespace tamberlode
