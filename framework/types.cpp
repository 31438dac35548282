/*
 * Runs the engine's type registration and then that of the framework's parts, so that one call
 * covers them all. A part with a registration function of its own has to be called from here too.
 */
#include "framework/types.h"

#include "engine/core/type_of.h"
#include "engine/types.h"
#include "framework/anim/types.h"
#include "framework/app/types.h"
#include "framework/data/types.h"
#include "framework/debug/types.h"
#include "framework/locale/types.h"
#include "framework/resources/types.h"
#include "framework/sdk/types.h"
#include "framework/services/types.h"
#include "framework/ui/types.h"

namespace tamberlode {

void RegisterFrameworkTypes() {
    RegisterEngineTypes();
    RegisterAppTypes();
    RegisterFrameworkServiceTypes();
    RegisterDebugTypes();
    RegisterWindowTypes();
    RegisterAnimTypes();
    RegisterFrameworkDataTypes();
    RegisterLocaleTypes();
    RegisterResourceTypes();
    RegisterSdkTypes();
}

}  // namespace tamberlode
