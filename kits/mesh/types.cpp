/*
 * Passes four batch-rendering types to the type registry in a single call, under "kits".
 */
#include "kits/mesh/types.h"

#include "engine/core/type_of.h"
#include "kits/mesh/batch_renderer_manager.h"

namespace tamberlode {

void RegisterMeshTypes() {
    types::Register<BatchRenderer, BatchRenderer::BatchState, BatchRendererManager, _Batch::Status>(
        "kits");
}

}  // namespace tamberlode
