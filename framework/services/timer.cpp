/*
 * Keeps the live timers in one list, in the order they were added, and steps them at each
 * application update once Init has hooked Update up. A step lets the event count its time,
 * completes it when due and removes it when its calls are used up. Callbacks run in the middle of
 * this and may add, destroy or reset timers, so the loops that call back hold copies of the
 * handles, and `nextToStep` is corrected whenever the list gets shorter.
 */
#include "framework/services/timer.h"

#include <vector>

#include "engine/core/log.h"
#include "framework/app/application_manager.h"

namespace tamberlode {
namespace {

// A timer made by a callback is advanced in the same step. One that is due at once and makes the
// next would never let the frame end, so beyond this many the rest wait for the next frame.
constexpr std::size_t kMostNewTimersInAStep = 1000;

struct LiveTimer {
    Timer::Handle event;
    bool hadCallBack;

    // A callback turns empty when its owner is gone. A timer with a count still runs out, but an
    // endless one would stay in the list. `hadCallBack` keeps a timer that was added without a
    // callback from being taken for an orphan.
    bool isOrphaned() const {
        return event->m_repeatCount < 0 && hadCallBack && !event->m_callBack;
    }
};

std::vector<LiveTimer> m_timers;
std::size_t nextToStep = 0;
std::int64_t lastNumber = 0;

auto Find(const Timer::Handle& timer) {
    return std::find_if(m_timers.begin(), m_timers.end(),
                        [&](const LiveTimer& live) { return live.event == timer; });
}

bool IsLive(const Timer::Handle& timer) {
    return Find(timer) != m_timers.end();
}

bool ExpectLive(const Timer::Handle& timer, std::string_view operation) {
    if (IsLive(timer)) return true;
    log::Error(
        Format("Timer {0} error: dont exist timer {1}", operation, timer ? "TimerEvent" : ""));
    return false;
}

void Remove(const Timer::Handle& timer) {
    const auto place = Find(timer);
    if (place == m_timers.end()) return;
    // Those behind the removed timer move up one place. With A, B and C, `nextToStep` is 2 while B
    // is stepped; if B destroys A, C moves to 1 and the index follows, or C would miss this frame.
    if (static_cast<std::size_t>(place - m_timers.begin()) < nextToStep) --nextToStep;
    m_timers.erase(place);
}

std::vector<Timer::Handle> Named(const std::string& timerName) {
    std::vector<Timer::Handle> found;
    for (const LiveTimer& live : m_timers) {
        if (live.event->m_timerName == timerName) found.push_back(live.event);
    }
    return found;
}

}  // namespace

void Timer::Init() {
    ApplicationManager::s_OnApplicationUpdate += &Update;
}

void Timer::Update() {
    std::size_t stepsLeft = m_timers.size() + kMostNewTimersInAStep;
    for (nextToStep = 0; nextToStep < m_timers.size() && stepsLeft > 0; --stepsLeft) {
        // A copy, since a callback may grow the list and move its elements.
        const LiveTimer live = m_timers[nextToStep++];
        live.event->Update();
        if (live.event->m_isDone) live.event->CompleteTimer();
        if (live.event->m_isDone || live.isOrphaned()) Remove(live.event);
    }
}

Timer::Handle Timer::AddTimer(float spaceTime, bool isIgnoreTimeScale, int callBackCount,
                              const std::optional<std::string>& timerName,
                              const TimerCallBack& callBack, const Args& objs) {
    const Handle timer = std::make_shared<TimerEvent>();
    timer->m_timerName = timerName ? *timerName : ToText(++lastNumber);
    timer->m_repeatCount = callBackCount;
    timer->m_isIgnoreTimeScale = isIgnoreTimeScale;
    timer->m_callBack = callBack;
    timer->m_objs = objs;
    timer->m_timerSpace = spaceTime;
    m_timers.push_back({timer, static_cast<bool>(callBack)});
    return timer;
}

bool Timer::GetIsExistTimer(const std::string& timerName) {
    return !Named(timerName).empty();
}

Timer::Handle Timer::GetTimer(const std::string& timerName) {
    const std::vector<Handle> named = Named(timerName);
    if (named.empty()) throw MissingKeyError("Get Timer  Exception not find ->" + timerName + "<-");
    return named.front();
}

void Timer::DestroyTimer(Handle timer, bool isCallBack) {
    if (!ExpectLive(timer, "DestroyTimer")) return;
    if (isCallBack) timer->CallBackTimer();
    Remove(timer);
}

void Timer::DestroyTimer(const std::string& timerName, bool isCallBack) {
    for (const Handle& timer : Named(timerName)) {
        // A callback may have destroyed a later timer of this name, which would then be logged as
        // an error.
        if (IsLive(timer)) DestroyTimer(timer, isCallBack);
    }
}

void Timer::DestroyAllTimer(bool isCallBack) {
    // Timers that these callbacks add are cleared below as well, without a call.
    for (const LiveTimer& live : std::vector(m_timers)) {
        if (isCallBack && IsLive(live.event)) live.event->CallBackTimer();
    }
    m_timers.clear();
    // Within a step, timers added after this start again at the front of the list and are still
    // reached in the same frame.
    nextToStep = 0;
}

void Timer::ResetTimer(const Handle& timer) {
    if (ExpectLive(timer, "ResetTimer")) timer->ResetTimer();
}

void Timer::ResetTimer(const std::string& timerName) {
    for (const Handle& timer : Named(timerName)) timer->ResetTimer();
}

}  // namespace tamberlode
