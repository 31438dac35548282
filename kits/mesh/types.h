#pragma once

namespace tamberlode {

void RegisterMeshTypes();

}  // namespace tamberlode
