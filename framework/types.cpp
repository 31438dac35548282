#include "framework/types.h"

#include "engine/core/type_of.h"
#include "engine/types.h"
#include "framework/app/types.h"

namespace tamberlode {

void RegisterFrameworkTypes() {
    RegisterEngineTypes();
    RegisterAppTypes();
}

}  // namespace tamberlode
