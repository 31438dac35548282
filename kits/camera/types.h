#pragma once

namespace tamberlode {

void RegisterCameraTypes();

}  // namespace tamberlode
