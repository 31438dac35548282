/*
 * Counts up one timer's time and calls its callback; Timer runs Update first, then CompleteTimer
 * if `m_isDone` is set.
 */
#include "framework/services/timer_event.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/clock.h"

namespace tamberlode {

void TimerEvent::Update() {
    m_currentTimer += m_isIgnoreTimeScale ? clock::unscaledDeltaTime() : clock::deltaTime();
    if (clock::HasReached(m_currentTimer, m_timerSpace)) m_isDone = true;
}

void TimerEvent::CompleteTimer() {
    CallBackTimer();
    if (m_repeatCount > 0) ++m_currentRepeat;
    // A count of 3 is met at the third call, 0 at the first, and -1 never, as the repeat then
    // stays 0.
    if (m_currentRepeat == m_repeatCount) return;
    m_isDone = false;
    m_currentTimer = 0;
}

void TimerEvent::CallBackTimer() {
    if (std::exchange(_isCalling, true)) return;
    GuardAsError("", [&] { m_callBack(m_objs); });
    _isCalling = false;
}

void TimerEvent::ResetTimer() {
    m_currentTimer = 0;
    m_currentRepeat = 0;
}

}  // namespace tamberlode
