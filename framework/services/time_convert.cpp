/*
 * Converts Unix seconds to calendar moments and back, and writes moments and durations as text.
 * Both directions use kEpoch, which holds a fixed shift of eight hours. The two date texts pass
 * through the range check of UNIXTimeToDateTime, and the one with a time of day gets its clock
 * from SecondToString2.
 */
#include "framework/services/time_convert.h"

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

using namespace std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Unix time 0 is 08:00 on 1 January 1970 here, whatever the zone of the device.
constexpr DateTime kEpoch{hours(8)};
constexpr local_days kFirstDay{year(1) / January / 1};
constexpr local_days kDayAfterLast{year(10000) / January / 1};

std::string ZeroPadded(std::int64_t number, std::size_t width) {
    const std::string digits = ToText(number);
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

std::string DateText(DateTime moment, std::string_view separator) {
    const year_month_day date(floor<days>(moment));
    return Format("{1}{0}{2}{0}{3}", separator, ZeroPadded(static_cast<int>(date.year()), 4),
                  ZeroPadded(static_cast<unsigned>(date.month()), 2),
                  ZeroPadded(static_cast<unsigned>(date.day()), 2));
}

}  // namespace

DateTime TimeConvert::UNIXTimeToDateTime(std::int64_t time) {
    // Years 1 to 9999 pass. The test comes before the sum, which a huge number could overflow.
    if (time < DateTimeToUNIXTime(kFirstDay) || time >= DateTimeToUNIXTime(kDayAfterLast)) {
        throw RangeError(Format("The time {0} is outside the calendar", time));
    }
    return kEpoch + seconds(time);
}

std::string TimeConvert::UNIXTimeToDateTimeString(std::int64_t time) {
    const DateTime moment = UNIXTimeToDateTime(time);
    const std::int64_t ofDay = duration_cast<seconds>(moment - floor<days>(moment)).count();
    // The hour on a twelve-hour dial: 0 and 12 give 12, and 13 gives (13 + 11) % 12 + 1 = 1. It is
    // never 0, so SecondToString2 always writes the hours.
    const std::int64_t onTheDial = (ofDay / kHour + 11) % 12 + 1;
    return DateText(moment, "/") + " " + SecondToString2(onTheDial * kHour + ofDay % kHour);
}

std::string TimeConvert::UNIXTimeToDateString(std::int64_t time) {
    return DateText(UNIXTimeToDateTime(time), "-");
}

std::int64_t TimeConvert::DateTimeToUNIXTime(DateTime dt) {
    return duration_cast<seconds>(dt - kEpoch).count();
}

// 125500 gives "2m 5.500s" and 120000 just "2m". The sign is written apart, since -500 has 0 whole
// seconds, which cannot carry it.
std::string TimeConvert::MilSecToString(std::int64_t milSec) {
    const std::int64_t whole = milSec / 1000;
    const std::string text = whole >= kMinute ? ToText(whole / kMinute) + "m" : " ";
    if (milSec % 1000 == 0 && whole % kMinute == 0) return text;
    return Format("{0} {1}{2}.{3}s", text, milSec < 0 ? "-" : "", std::abs(whole % kMinute),
                  ZeroPadded(std::abs(milSec % 1000), 3));
}

// Shows the largest unit and the one below it, and drops the rest: 90061 seconds show one day and
// one hour. A second unit of 0 is left out.
std::string TimeConvert::SecondToString(std::int64_t second) {
    if (second <= 0) return "0s";
    const auto part = [](std::int64_t count, const char* unit) {
        return Format("{0,2}{1}", count, unit);
    };
    const auto next = [&](std::int64_t count, const char* unit) {
        return count > 0 ? " " + part(count, unit) : "";
    };
    if (second >= kDay) return ToText(second / kDay) + "d" + next(second % kDay / kHour, "h");
    if (second >= kHour) return part(second / kHour, "h") + next(second % kHour / kMinute, "m");
    if (second >= kMinute) return part(second / kMinute, "m") + next(second % kMinute, "s");
    return part(second, "s");
}

// 3725 gives 01:02:05 and 125 gives 02:05; the hours may grow past two digits.
std::string TimeConvert::SecondToString2(std::int64_t second) {
    const auto twoWide = [](std::int64_t count) { return (count < 10 ? "0" : "") + ToText(count); };
    const std::string text = twoWide(second % kHour / kMinute) + ":" + twoWide(second % kMinute);
    return second / kHour == 0 ? text : twoWide(second / kHour) + ":" + text;
}

}  // namespace tamberlode
