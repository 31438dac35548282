#pragma once

namespace tamberlode {

void RegisterScreenTypes();

}  // namespace tamberlode
