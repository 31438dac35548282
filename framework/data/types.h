#pragma once

namespace tamberlode {

void RegisterFrameworkDataTypes();

}  // namespace tamberlode
