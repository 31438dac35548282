// Lets pointers hit what the canvas of its object draws. A canvas that stands alone takes no input
// without one. A canvas in the world is hit through the main camera.
#pragma once

#include <vector>

#include "engine/render/roster.h"
#include "engine/scene/scene_object.h"

namespace tamberlode {

class GraphicRaycaster final : public Component, public Roster<GraphicRaycaster> {
public:
    // Replaces `hits` by the objects of all canvases at a screen position, front to back.
    static void CastAll(Vector2 position, std::vector<SceneObject*>& hits);

    DESCRIBE(GraphicRaycaster, Component)
};

}  // namespace tamberlode
