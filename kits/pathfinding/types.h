#pragma once

namespace tamberlode {

void RegisterPathfindingTypes();

}  // namespace tamberlode
