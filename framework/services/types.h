// Makes the types of the framework's services known to the type registry.
#pragma once

namespace tamberlode {

void RegisterFrameworkServiceTypes();

}  // namespace tamberlode
