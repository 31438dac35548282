// Looks at the memory counters every frame. Past 70 % of the process's limit it empties the pools
// and caches, and past either limit it logs an alarm: each once, until memory has fallen back.
//
// The program has one heap, so the heap's size is the reserved total and the part of it in use is
// the allocated total.
#pragma once

#include <cstdint>

#include "framework/debug/memory_event.h"

namespace tamberlode {

class MemoryManager {
public:
    static inline bool s_allowDynamicLoad = true;
    // Megabytes.
    static inline int s_MaxMemoryUse = 170;
    static inline int s_MaxHeapMemoryUse = 50;

    static void Init();

    // Each tells the event bus first. The first empties the object pool, and does the second too.
    static void FreeMemory();
    static void FreeHeapMemory();

    static float ByteToM(std::uint64_t byteCount) { return byteCount / 1048576.0f; }

private:
    static void WatchProcess();
    static void WatchHeap();

    // What has been acted on, and is not armed again yet.
    static inline bool s_isFreeMemory = false;
    static inline bool s_isFreeMemory2 = false;
    static inline bool s_isFreeHeapMemory = false;
    static inline bool s_isFreeHeapMemory2 = false;
};

}  // namespace tamberlode
