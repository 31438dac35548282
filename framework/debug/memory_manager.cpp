/*
 * Compares the memory counters with two limits on every application update and reacts when a level
 * is crossed, not on each frame above it. WatchProcess empties pools and caches and can raise an
 * alarm; WatchHeap only raises an alarm.
 */
#include "framework/debug/memory_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/services/memory.h"
#include "framework/app/application_manager.h"
#include "framework/data/data_caches.h"
#include "framework/data/record_manager.h"
#include "framework/resources/game_object_manager.h"
#include "framework/services/global_event.h"

namespace tamberlode {
namespace {

constexpr float kWatchedShare = 0.7f;

// True once for each stay above a level.
bool HasJustPassed(bool isAbove, bool& wasAbove) {
    // The exchange must stand first, so that the flag is also updated when the level is no longer
    // exceeded. With isAbove tested first, the flag would stay set after a fall.
    return !std::exchange(wasAbove, isAbove) && isAbove;
}

}  // namespace

void MemoryManager::Init() {
    ApplicationManager::s_OnApplicationUpdate += [] {
        WatchProcess();
        WatchHeap();
    };
}

void MemoryManager::FreeMemory() {
    GlobalEvent::DispatchEvent(MemoryEvent::FreeMemory);
    GameObjectManager::CleanPool();
    FreeHeapMemory();
}

void MemoryManager::FreeHeapMemory() {
    GlobalEvent::DispatchEvent(MemoryEvent::FreeHeapMemory);
    DataManager::CleanCache();
    ConfigManager::CleanCache();
    RecordManager::CleanCache();
}

void MemoryManager::WatchProcess() {
    // With a limit of 170 the first level is 119 megabytes.
    const bool isHigh = ByteToM(memory::reserved()) > s_MaxMemoryUse * kWatchedShare;
    if (HasJustPassed(isHigh, s_isFreeMemory)) FreeMemory();
    // Reads the counter again, so the alarm judges what is left after the release above.
    if (!isHigh || !HasJustPassed(ByteToM(memory::reserved()) > s_MaxMemoryUse, s_isFreeMemory2))
        return;
    FreeMemory();
    log::Error("总内存超标告警 ！当前总内存使用量： " + ToText(ByteToM(memory::allocated())) + "M");
}

void MemoryManager::WatchHeap() {
    const float inUse = ByteToM(memory::allocated());
    s_isFreeHeapMemory = inUse > s_MaxHeapMemoryUse * kWatchedShare;
    if (!s_isFreeHeapMemory) return;
    if (!HasJustPassed(inUse > s_MaxHeapMemoryUse, s_isFreeHeapMemory2)) return;
    log::Error("堆内存超标告警 ！当前堆内存使用量： " + ToText(inUse) + "M");
}

}  // namespace tamberlode
