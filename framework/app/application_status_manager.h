// Keeps one status current, and switches to another at once or behind the screen fade.
//
// UI input is off while the screen darkens. A switch behind the fade is never lost: one asked for
// while the fade is busy waits its turn, and one whose fade is destroyed, by a scene load for
// instance, is made in the next frame.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/app/application_status.h"
#include "framework/debug/call_back.h"

namespace tamberlode {

class CameraFade;

class ApplicationStatusManager {
public:
    static inline Ref<IApplicationStatus> s_currentAppStatus;
    static inline std::optional<std::string> s_currentAppStatusName;
    // After each switch, with the new status.
    static inline CallBack<IApplicationStatus&> OnStatusChangeCallBack;

    static void Init();
    static void AppUpdate();
    static void AppOnGUI();

    static void SetFadeTime(float fadeInTime, float afterInDelayTime, float fadeOutTime);

    // Entering the current status does nothing, and the first entry has no fade. What a switch
    // throws goes to the caller, or to the log if it is behind the fade.
    static void EnterStatus(const std::string& statusName, bool isFade = true);
    template <class T>
    static void EnterStatus(bool isFade = true) {
        EnterStatus(ClassName<T>(), isFade);
    }

    // Each class of status is created once. Throws for a name that names none.
    static IApplicationStatus& CreateStatus(const std::string& statusName);
    template <class T>
    static T& CreateStatus() {
        return dynamic_cast<T&>(CreateStatus(ClassName<T>()));
    }
    static IApplicationStatus& GetStatus(const std::string& statusName) {
        return CreateStatus(statusName);
    }
    template <class T>
    static T& GetStatus() {
        return CreateStatus<T>();
    }

    // Enters a status with its test data, and tells no one: the recorded name stays as it is.
    static void EnterTestModel(const std::string& statusName);
    template <class T>
    static void EnterTestModel() {
        EnterTestModel(ClassName<T>());
    }

private:
    static void LeaveCurrent(bool isPlayAnim);
    static void Switch(const std::string& statusName, bool isPlayAnim);
    static void DarkenForNextSwitch();
    static void SwitchInTheDark();

    static inline std::map<std::string, std::unique_ptr<IApplicationStatus>> s_status;
    static inline float s_fadeInTime = 0.5f;
    static inline float s_afterInDelayTime = 0.1f;
    static inline float s_fadeOutTime = 0.4f;

    // The switches still to be made behind the fade, and the fade that darkens for the first.
    static inline std::deque<std::string> _waiting;
    static inline Ref<CameraFade> _darkening;
};

}  // namespace tamberlode
