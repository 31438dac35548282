/*
 * Measures elapsed wall-clock time per watcher and collects the results of all watchers in one
 * shared list.
 */
#include "framework/debug/performance_watcher.h"

#include <chrono>
#include <mutex>

namespace tamberlode {
namespace {

std::mutex finishTimesLock;

std::int64_t MillisecondsSince1970() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void PerformanceWatcher::Start() {
    mStartTime = MillisecondsSince1970();
}

std::int64_t PerformanceWatcher::End() {
    // Taken before the lock, so waiting for another thread is not measured. A clock set back
    // meanwhile gives a negative time.
    const std::int64_t elapsed = MillisecondsSince1970() - mStartTime;
    const std::lock_guard lock(finishTimesLock);
    mFinishTimeList.push_back(elapsed);
    return elapsed;
}

}  // namespace tamberlode
