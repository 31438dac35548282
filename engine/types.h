#pragma once

namespace tamberlode {

// Makes this library's classes known to the type registry.
void RegisterEngineTypes();

}  // namespace tamberlode
