#pragma once

namespace tamberlode {

// Makes this library's classes, and those of the libraries below it, known to the type registry.
void RegisterGameTypes();

}  // namespace tamberlode
