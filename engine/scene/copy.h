// Copying of object trees, field by field through the type registry.
#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace tamberlode {

// A copy outside the scene. References that pointed inside the original point inside the copy.
std::unique_ptr<SceneObject> CopyDetached(const SceneObject& original);

}  // namespace tamberlode
