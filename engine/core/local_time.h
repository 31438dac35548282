// The wall clock, for stamps and names. What happens in a scene goes by the frame clock instead.
#pragma once

#include <ctime>

namespace tamberlode {

inline std::tm LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace tamberlode
