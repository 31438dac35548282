#pragma once

namespace tamberlode {

void RegisterEffectTypes();

}  // namespace tamberlode
