// A stopwatch in whole milliseconds of the wall clock. It is for measuring only: nothing that
// happens in a scene may depend on it. Watchers may run on several threads at once.
#pragma once

#include <cstdint>
#include <vector>

namespace tamberlode {

class PerformanceWatcher {
public:
    void Start();
    // The time since Start, or since 1970 without one.
    std::int64_t End();
    void Record(int /*times*/) {}

private:
    static inline std::vector<std::int64_t> mFinishTimeList;

    std::int64_t mStartTime = 0;
};

}  // namespace tamberlode
