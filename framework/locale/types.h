#pragma once

namespace tamberlode {

void RegisterLocaleTypes();

}  // namespace tamberlode
