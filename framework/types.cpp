#include "framework/types.h"

#include "engine/core/type_of.h"
#include "engine/types.h"

namespace tamberlode {

void RegisterFrameworkTypes() {
    RegisterEngineTypes();
}

}  // namespace tamberlode
