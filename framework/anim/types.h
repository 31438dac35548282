// Makes the types of the animation system known to the type registry.
#pragma once

namespace tamberlode {

void RegisterAnimTypes();

}  // namespace tamberlode
