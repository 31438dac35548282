#pragma once

namespace tamberlode {

void RegisterHelperTypes();

}  // namespace tamberlode
