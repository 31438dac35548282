// One timer. Timer (timer.h) makes and steps it.
#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/value.h"

namespace tamberlode {

using TimerCallBack = Callback<void(const Args& objs)>;

class TimerEvent {
public:
    // Counts of calls, besides the positive ones.
    static constexpr int kOnce = 0;
    static constexpr int kEndless = -1;

    std::string m_timerName;
    int m_repeatCount = kOnce;
    int m_currentRepeat = 0;
    bool m_isIgnoreTimeScale = false;
    TimerCallBack m_callBack;
    Args m_objs;
    float m_timerSpace = 0;
    float m_currentTimer = 0;
    bool m_isDone = false;
    bool m_isStop = false;

    void Update();
    // Calls back, and starts the next interval unless the calls are used up. Time past the interval
    // is dropped, so a timer fires at most once a frame.
    void CompleteTimer();
    // Under a guard. From inside the callback itself it does nothing.
    void CallBackTimer();
    void ResetTimer();

    // Hooks for an object pool.
    void OnInit() {}
    void OnPop() { *this = TimerEvent(); }
    void OnPush() { m_isStop = true; }

private:
    bool _isCalling = false;
};

}  // namespace tamberlode
