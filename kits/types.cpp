#include "kits/types.h"

#include "engine/core/type_of.h"
#include "framework/types.h"

namespace tamberlode {

void RegisterKitTypes() {
    RegisterFrameworkTypes();
}

}  // namespace tamberlode
