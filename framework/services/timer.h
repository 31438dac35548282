// Calls back after a delay or at an interval, on scaled or unscaled time.
//
//     Timer::DelayCallBack(0.5f, {this, [](Board& board, const Args&) { board.OfferRevive(); }});
//
// Timers outlive scenes, so a callback that touches an object names it as its owner: it is then
// not called once the owner is gone, and an endless timer ends with it. Names need not be unique.
// What a callback throws is logged as an error, and the timer goes on.
#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>

#include "framework/services/timer_event.h"

namespace tamberlode {

class Timer {
public:
    using Handle = std::shared_ptr<TimerEvent>;

    static void Init();

    // A timer given no name is named by a number of its own.
    static Handle AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                           const std::optional<std::string>& timerName,
                           const TimerCallBack& callBack, const Args& objs = {});

    // Where it could be mistaken, the flag must be a real bool: a function would convert to one.
    static Handle DelayCallBack(float delayTime, const TimerCallBack& callBack,
                                const Args& objs = {}) {
        return DelayCallBack(delayTime, false, callBack, objs);
    }
    static Handle DelayCallBack(float delayTime, std::same_as<bool> auto isIgnoreTimeScale,
                                const TimerCallBack& callBack, const Args& objs = {}) {
        return AddTimer(delayTime, isIgnoreTimeScale, TimerEvent::kOnce, {}, callBack, objs);
    }

    // Until destroyed.
    static Handle CallBackOfIntervalTimer(float spaceTime, const TimerCallBack& callBack,
                                          const Args& objs = {}) {
        return CallBackOfIntervalTimer(spaceTime, false, callBack, objs);
    }
    static Handle CallBackOfIntervalTimer(float spaceTime,
                                          std::same_as<bool> auto isIgnoreTimeScale,
                                          const TimerCallBack& callBack, const Args& objs = {}) {
        return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kEndless, {}, callBack, objs);
    }
    static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                          const std::string& timerName,
                                          const TimerCallBack& callBack, const Args& objs = {}) {
        return AddTimer(spaceTime, isIgnoreTimeScale, TimerEvent::kEndless, timerName, callBack,
                        objs);
    }

    // So many times.
    static Handle CallBackOfIntervalTimer(float spaceTime, int callBackCount,
                                          const TimerCallBack& callBack, const Args& objs = {}) {
        return AddTimer(spaceTime, false, callBackCount, {}, callBack, objs);
    }
    static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                          int callBackCount, const TimerCallBack& callBack,
                                          const Args& objs = {}) {
        return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, {}, callBack, objs);
    }
    static Handle CallBackOfIntervalTimer(float spaceTime, bool isIgnoreTimeScale,
                                          int callBackCount, const std::string& timerName,
                                          const TimerCallBack& callBack, const Args& objs = {}) {
        return AddTimer(spaceTime, isIgnoreTimeScale, callBackCount, timerName, callBack, objs);
    }

    static bool GetIsExistTimer(const std::string& timerName);
    // The oldest of that name. Throws MissingKeyError.
    static Handle GetTimer(const std::string& timerName);

    // With `isCallBack` a timer calls back once more first. A handle to no live timer is logged as
    // an error; a name stands for every timer that has it.
    static void DestroyTimer(Handle timer, bool isCallBack = false);
    static void DestroyTimer(const std::string& timerName, bool isCallBack = false);
    static void DestroyAllTimer(bool isCallBack = false);

    static void ResetTimer(const Handle& timer);
    static void ResetTimer(const std::string& timerName);

private:
    static void Update();
};

}  // namespace tamberlode
