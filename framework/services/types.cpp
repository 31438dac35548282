/*
 * Registers NetManager with the type registry under "framework", as part of
 * RegisterFrameworkTypes.
 */
#include "framework/services/types.h"

#include "engine/core/type_of.h"
#include "framework/services/net_manager.h"

namespace tamberlode {

void RegisterFrameworkServiceTypes() {
    types::Register<NetManager>("framework");
}

}  // namespace tamberlode
