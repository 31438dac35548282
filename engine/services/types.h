#pragma once

namespace tamberlode {

void RegisterOutsideServiceTypes();

}  // namespace tamberlode
