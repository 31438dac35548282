// Counts what the whole program takes from the heap with `new`.
#pragma once

#include <cstdint>

namespace tamberlode::bench {

std::int64_t allocationCount();

}  // namespace tamberlode::bench
