/*
 * Replaces the global operator new, on which the default new[] also rests, to count successful and
 * failed calls alike.
 */
#include "tools/bench/paths/allocations.h"

#include <cstdlib>
#include <new>

namespace {

std::int64_t allocations = 0;

}  // namespace

std::int64_t tamberlode::bench::allocationCount() {
    return allocations;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may give null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
