#pragma once

namespace tamberlode {

void RegisterSheetTypes();

}  // namespace tamberlode
