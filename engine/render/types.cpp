/*
 * Registers the renderer's resources, components and TextAnchor with the type system, all under
 * the one module name "engine".
 */
#include "engine/render/types.h"

#include "engine/core/type_of.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"

namespace tamberlode {

void RegisterRenderTypes() {
    constexpr std::string_view kModule = "engine";
    types::Register<Texture, RenderTexture, Sprite, Font, Material, Mesh, TextAnchor>(kModule);
    types::Register<Camera, Drawable, Renderer, SpriteRenderer, MeshRenderer, TextMesh>(kModule);
}

}  // namespace tamberlode
