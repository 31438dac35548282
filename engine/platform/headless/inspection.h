// What can be seen of the scene from outside, for the driver, the tests and the bot. Rectangles
// are pixels from the upper left, as the driver takes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/rect.h"
#include "engine/scene/scene_object.h"

namespace tamberlode::inspection {

// That of the object's collider, or else of its UI rectangle or its sprite.
std::optional<Rect> RectOf(const SceneObject& object);

// What the object itself shows, in the UI or in the world.
std::optional<std::string> TextOf(const SceneObject& object);

// The object of the last active button that is wired to "Class.Method", and has that argument if
// one is given; or null. The last is the one in front.
SceneObject* FindButton(std::string_view click, const Json& argument = {});

// The active objects, parents first, as the command "tree" lists them.
Json::List Objects();

}  // namespace tamberlode::inspection
