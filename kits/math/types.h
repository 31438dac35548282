#pragma once

namespace tamberlode {

void RegisterMathTypes();

}  // namespace tamberlode
