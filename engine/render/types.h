#pragma once

namespace tamberlode {

void RegisterRenderTypes();

}  // namespace tamberlode
