#pragma once

namespace tamberlode {

void RegisterCollectionTypes();

}  // namespace tamberlode
