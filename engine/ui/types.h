#pragma once

namespace tamberlode {

void RegisterUiTypes();

}  // namespace tamberlode
