#pragma once

namespace tamberlode {

void RegisterResourceTypes();

}  // namespace tamberlode
