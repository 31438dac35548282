// Identifiers that sort by the second in which they were made. Up to 65536 a second are distinct.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/core/local_time.h"

namespace tamberlode::GameEngine {

class IdGenerater {
public:
    static inline std::uint16_t value = 0;

    // The local time read as the number yyyyMMddHHmmss, above 16 bits of the counter.
    static std::int64_t GenerateId() {
        const std::tm now = LocalTime();
        std::int64_t stamp = now.tm_year + 1900;
        for (const int part : {now.tm_mon + 1, now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec}) {
            stamp = stamp * 100 + part;
        }
        return stamp << 16 | ++value;
    }
};

}  // namespace tamberlode::GameEngine
