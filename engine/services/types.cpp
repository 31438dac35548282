#include "engine/services/types.h"

#include "engine/core/type_of.h"
#include "engine/services/application.h"

namespace tamberlode {

void RegisterOutsideServiceTypes() {
    types::Register<RuntimePlatform>("engine");
}

}  // namespace tamberlode
