#include "kits/collections/types.h"

#include "engine/core/type_of.h"
#include "kits/collections/heap.h"

namespace tamberlode {

void RegisterCollectionTypes() {
    types::Register<HeapType>("kits");
}

}  // namespace tamberlode
