/*
 * Registers two enumerations and one component in a single call, all under the name "framework".
 */
#include "framework/debug/types.h"

#include "engine/core/type_of.h"
#include "framework/debug/memory_event.h"
#include "framework/debug/runtime_test.h"
#include "framework/debug/system_info_tool.h"

namespace tamberlode {

void RegisterDebugTypes() {
    types::Register<MemoryEvent, RuntimeTest, SystemInfoTool::SystemInfoNames>("framework");
}

}  // namespace tamberlode
