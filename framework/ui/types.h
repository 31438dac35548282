// Makes the types of the windows and their managers known to the type registry.
#pragma once

namespace tamberlode {

void RegisterWindowTypes();

}  // namespace tamberlode
