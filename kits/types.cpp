/*
 * Gathers the registration of the framework and of each kit into one call, so that a program's
 * start need not know which kits have types.
 */
#include "kits/types.h"

#include "engine/core/type_of.h"
#include "framework/types.h"
#include "kits/camera/types.h"
#include "kits/collections/types.h"
#include "kits/helpers/types.h"
#include "kits/math/types.h"
#include "kits/mesh/types.h"
#include "kits/pathfinding/types.h"

namespace tamberlode {

void RegisterKitTypes() {
    RegisterFrameworkTypes();
    RegisterCameraTypes();
    RegisterCollectionTypes();
    RegisterHelperTypes();
    RegisterMathTypes();
    RegisterMeshTypes();
    RegisterPathfindingTypes();
}

}  // namespace tamberlode
