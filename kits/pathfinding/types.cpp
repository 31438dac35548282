/*
 * Puts the three pathfinding types into the type registry under the group "kits", in a single
 * call.
 */
#include "kits/pathfinding/types.h"

#include "engine/core/type_of.h"
#include "kits/pathfinding/i_path_finder.h"
#include "kits/pathfinding/path_object.h"

namespace tamberlode {

void RegisterPathfindingTypes() {
    types::Register<HeuristicFormula, PathFinderNodeType, PathCondition>("kits");
}

}  // namespace tamberlode
