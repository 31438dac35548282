#pragma once

namespace tamberlode {

void RegisterSdkTypes();

}  // namespace tamberlode
