/*
 * Enters the engine's basic, scene and motion types into the type registry, then calls the
 * functions that do the same for rendering, UI, audio and the outside services. Code that looks a
 * type up at run time, as a button does for its handler's class, depends on such an entry having
 * been made before.
 */
#include "engine/types.h"

#include "engine/assets/bundle_manifest.h"
#include "engine/assets/text_asset.h"
#include "engine/audio/types.h"
#include "engine/core/color.h"
#include "engine/core/json_mapping.h"
#include "engine/core/log.h"
#include "engine/core/rect.h"
#include "engine/core/type_of.h"
#include "engine/motion/animator.h"
#include "engine/render/types.h"
#include "engine/scene/collider.h"
#include "engine/scene/input.h"
#include "engine/scene/template.h"
#include "engine/services/types.h"
#include "engine/ui/types.h"

namespace tamberlode {

void RegisterEngineTypes() {
    constexpr std::string_view kModule = "engine";
    types::Register<bool, int, float, double, std::string>(kModule);
    // What untyped JSON becomes inside a Value, and the lists that are most often put into one.
    types::Register<std::int64_t, Json, Value, Args, ValueMap>(kModule);
    // Each element type makes a separate C++ type, so every kind of list needs an entry of its
    // own.
    types::Register<std::vector<int>, std::vector<float>, std::vector<std::string>>(kModule);
    types::Register<Vector2, Vector3, Vector4, Rotation, Rect, Color, LogType, Resource>(kModule);
    types::Register<TextAsset, AssetBundleManifest>(kModule);
    types::Register<Component, Transform, BoxCollider, Template, Key>(kModule);
    types::Register<Ease, Fadable, Animator>(kModule);
    RegisterRenderTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterOutsideServiceTypes();
}

}  // namespace tamberlode
