// Counts what the program's own code holds through `new`, on every thread. What the graphics and
// sound drivers and other shared libraries hold is left out. Reading a counter costs next to
// nothing.
#pragma once

#include <cstdint>

namespace tamberlode::memory {

// Bytes in blocks that are alive. There is one heap, so this is also the heap in use.
std::uint64_t allocated();

// The same, with what the allocator needs to keep those blocks; also the heap's size.
std::uint64_t reserved();

// How many blocks have been made since the program began.
std::uint64_t allocationCount();

}  // namespace tamberlode::memory
