// The program replaces `new` and `delete`, so the calls of every shared library come here as well,
// the graphics driver's too. A block is the program's own when the call came from the program's
// machine code, and a spare byte at the block's end remembers that until it is deleted.
//
// The blocks themselves come from the aligned forms of `new`, which are not replaced. Under the
// address sanitiser these are the sanitiser's, so it still sees every leak, overflow and mismatch.
#include "engine/services/memory.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <new>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/asan_interface.h>
#endif

#ifndef __EMSCRIPTEN__
// From the linker.
extern "C" const char __executable_start[], etext[];
#endif

namespace tamberlode::memory {
namespace {

constexpr std::align_val_t kAlignment{__STDCPP_DEFAULT_NEW_ALIGNMENT__};
constexpr std::size_t kAllocatorBytesPerBlock = sizeof(std::size_t);
constexpr auto kRelaxed = std::memory_order_relaxed;

std::atomic<std::size_t> liveBytes;
std::atomic<std::size_t> liveBlocks;
std::atomic<std::uint64_t> blocksMade;

bool IsOwnCode([[maybe_unused]] const void* address) {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return address >= __executable_start && address < etext;
#endif
}

std::size_t WithMark(std::size_t size) {
    // Far beyond any memory, and short of where the allocator's own rounding would wrap.
    if (size >= PTRDIFF_MAX) throw std::bad_alloc();
    return size + 1;
}

void* Mark(void* block, const void* caller) {
    const std::size_t size = malloc_usable_size(block);
    char& mark = static_cast<char*>(block)[size - 1];
    const bool own = IsOwnCode(caller);
    mark = own;
#ifdef __SANITIZE_ADDRESS__
    ASAN_POISON_MEMORY_REGION(&mark, 1);
#endif
    if (own) {
        liveBytes.fetch_add(size, kRelaxed);
        liveBlocks.fetch_add(1, kRelaxed);
        blocksMade.fetch_add(1, kRelaxed);
    }
    return block;
}

__attribute__((no_sanitize("address"))) void* Unmark(void* block) {
    const std::size_t size = block ? malloc_usable_size(block) : 0;
    if (size > 0 && static_cast<char*>(block)[size - 1]) {
        liveBytes.fetch_sub(size, kRelaxed);
        liveBlocks.fetch_sub(1, kRelaxed);
    }
    return block;
}

template <class Allocate>
void* OrNull(Allocate allocate) noexcept {
    try {
        return allocate();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void* NewObject(std::size_t size, const void* caller) {
    return Mark(::operator new(WithMark(size), kAlignment), caller);
}

void* NewArray(std::size_t size, const void* caller) {
    return Mark(::operator new[](WithMark(size), kAlignment), caller);
}

}  // namespace

std::uint64_t allocated() {
    return liveBytes.load(kRelaxed);
}

std::uint64_t reserved() {
    return allocated() + liveBlocks.load(kRelaxed) * kAllocatorBytesPerBlock;
}

std::uint64_t allocationCount() {
    return blocksMade.load(kRelaxed);
}

}  // namespace tamberlode::memory

using namespace tamberlode::memory;

#ifdef __EMSCRIPTEN__
#define TAMBERLODE_CALLER nullptr
#else
#define TAMBERLODE_CALLER __builtin_return_address(0)
#endif

void* operator new(std::size_t size) {
    return NewObject(size, TAMBERLODE_CALLER);
}
void* operator new[](std::size_t size) {
    return NewArray(size, TAMBERLODE_CALLER);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return OrNull([size, caller = TAMBERLODE_CALLER] { return NewObject(size, caller); });
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return OrNull([size, caller = TAMBERLODE_CALLER] { return NewArray(size, caller); });
}

void operator delete(void* block) noexcept {
    operator delete(Unmark(block), kAlignment);
}
void operator delete[](void* block) noexcept {
    operator delete[](Unmark(block), kAlignment);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    operator delete(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    operator delete[](block);
}

#ifdef __cpp_sized_deallocation
void operator delete(void* block, std::size_t size) noexcept {
    operator delete(Unmark(block), size + 1, kAlignment);
}
void operator delete[](void* block, std::size_t size) noexcept {
    operator delete[](Unmark(block), size + 1, kAlignment);
}
#elif !defined(__EMSCRIPTEN__)
// This compiler calls no sized form, but the system's libraries do.
void operator delete(void* block, std::size_t) noexcept {
    operator delete(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    operator delete[](block);
}
#endif
