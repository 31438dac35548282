// Makes the types of the application shell known to the type registry.
#pragma once

namespace tamberlode {

void RegisterAppTypes();

}  // namespace tamberlode
