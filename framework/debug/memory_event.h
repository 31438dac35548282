// The keys under which the memory watch tells the event bus that caches should be emptied.
#pragma once

#include "engine/core/describe.h"

namespace tamberlode {

enum class MemoryEvent { FreeHeapMemory, FreeMemory };
DESCRIBE_ENUM(MemoryEvent, FreeHeapMemory, FreeMemory)

}  // namespace tamberlode
