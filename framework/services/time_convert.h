// Times as texts. Date-times here are those of the zone eight hours ahead of UTC.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tamberlode {

// A reading of a wall clock, counted from 1970-01-01 00:00 on that same clock.
using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

class TimeConvert {
public:
    // A time outside the years 1 to 9999 is a RangeError.
    static DateTime UNIXTimeToDateTime(std::int64_t time);
    // "2024/01/05 09:07:03", on a clock of twelve hours.
    static std::string UNIXTimeToDateTimeString(std::int64_t time);
    // "2024-01-05".
    static std::string UNIXTimeToDateString(std::int64_t time);
    static std::int64_t DateTimeToUNIXTime(DateTime dt);

    // "1m 1.050s".
    static std::string MilSecToString(std::int64_t milSec);
    // The largest unit and the one after it, each two wide: " 1h  2m".
    static std::string SecondToString(std::int64_t second);
    // "01:02:05", or "02:05" within the hour.
    static std::string SecondToString2(std::int64_t second);
};

}  // namespace tamberlode
