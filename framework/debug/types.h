// Makes the types of the debugging aids known to the type registry.
#pragma once

namespace tamberlode {

void RegisterDebugTypes();

}  // namespace tamberlode
