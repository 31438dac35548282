/*
 * Turns the live scene into JSON and pixel rectangles. Objects visits the tree under each root and
 * has Describe gather an active object's components and, where there are any, its rectangle, text,
 * sprite name and button wiring. Rectangles are worked out with y counted from the bottom, and
 * RectOf turns them over once at the end, so the helpers before it must not flip. World shapes
 * need a main camera, without which they have no rectangle.
 */
#include "engine/platform/headless/inspection.h"

#include "engine/core/json_mapping.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"

namespace tamberlode::inspection {
namespace {

// The upright box around points of the world, as the main camera sees them.
std::optional<Rect> SeenAround(std::span<const Vector3> points) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // The box starts at the first point, so the span must not be empty. Starting from zeros would
    // stretch boxes to the screen's corner.
    Vector2 low = camera->WorldToScreenPoint(points.front()).xy();
    Vector2 high = low;
    for (const Vector3& point : points) {
        const Vector2 seen = camera->WorldToScreenPoint(point).xy();
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    return Rect::Between(low, high);
}

std::array<Vector3, 4> CornersOf(const SpriteRenderer& sprite) {
    const Vector2 low = sprite.rect().min();
    const Vector2 high = sprite.rect().max();
    const Matrix toWorld = sprite.transform().matrix();
    return {toWorld.Point({low.x, low.y}), toWorld.Point({high.x, low.y}),
            toWorld.Point({low.x, high.y}), toWorld.Point({high.x, high.y})};
}

std::optional<Rect> RectFromLowerLeft(const SceneObject& object) {
    // A collider decides alone: with no main camera the answer is empty, even if the object has a
    // UI rectangle too.
    if (const auto* collider = object.GetComponent<BoxCollider>()) {
        return SeenAround(collider->Corners());
    }
    if (const std::optional<Rect> rect = ScreenRectOf(object)) return rect;
    if (const auto* sprite = object.GetComponent<SpriteRenderer>()) {
        return SeenAround(CornersOf(*sprite));
    }
    return std::nullopt;
}

const Sprite* SpriteOf(const SceneObject& object) {
    // An Image that shows no sprite gives null, and a SpriteRenderer beside it isn't asked.
    if (const auto* image = object.GetComponent<Image>()) return image->shownSprite().get();
    const auto* renderer = object.GetComponent<SpriteRenderer>();
    return renderer ? renderer->sprite.get() : nullptr;
}

// Writes a reference as a short id or name instead of the whole target. A component becomes the id
// of the object it sits on, which is the id that Describe lists.
Json LinkTo(const Object& target) {
    if (const auto* part = dynamic_cast<const Component*>(&target)) return part->object().id();
    if (const auto* resource = dynamic_cast<const Resource*>(&target)) return resource->name;
    return target.id();
}

Json::Map ComponentsOf(const SceneObject& object) {
    const JsonWriting style{.enumsAsNames = true, .tuplesAsLists = true, .link = &LinkTo};
    Json::Map components;
    for (const auto& component : object.components()) {
        const bool isRegistered = types::Find(typeid(*component)) != nullptr;
        // The key is the class name, so of two components of one class the later entry stands. An
        // unregistered class still appears, with an empty map.
        components[component->className()] =
            isRegistered ? ToJson(TypedPointer::To(*component), style) : Json::Map();
    }
    return components;
}

Json::Map Describe(const SceneObject& object) {
    Json::Map entry;
    entry["id"] = object.id();
    entry["parent"] = object.parent() ? Json(object.parent()->id()) : Json();
    entry["name"] = object.name;
    entry["components"] = ComponentsOf(object);
    if (const std::optional<Rect> rect = inspection::RectOf(object)) {
        entry["rect"] = Json::List{rect->x, rect->y, rect->width, rect->height};
    }
    if (const std::optional<std::string> text = TextOf(object)) entry["text"] = *text;
    if (const Sprite* sprite = SpriteOf(object)) entry["sprite"] = sprite->name;
    if (const auto* button = object.GetComponent<Button>()) {
        entry["click"] = button->click;
        entry["argument"] = button->argument;
        entry["interactable"] = button->interactable;
    }
    return entry;
}

}  // namespace

std::optional<Rect> RectOf(const SceneObject& object) {
    std::optional<Rect> rect = RectFromLowerLeft(object);
    // The upper edge becomes y: on a screen 600 high, a rectangle with y 100 and height 50 ends at
    // 150 and gets y 450.
    if (rect) rect->y = screen::FlipY(rect->max()).y;
    return rect;
}

std::optional<std::string> TextOf(const SceneObject& object) {
    if (const auto* label = object.GetComponent<Text>()) return label->text;
    if (const auto* label = object.GetComponent<TextMesh>()) return label->text;
    return std::nullopt;
}

SceneObject* FindButton(std::string_view click, const Json& argument) {
    SceneObject* found = nullptr;
    for (const Button* button : scene::FindComponents<Button>()) {
        // A null argument matches whatever the button holds. The loop runs on after a match, so a
        // later button replaces an earlier one.
        if (button->click == click && (argument.isNull() || button->argument == argument)) {
            found = &button->object();
        }
    }
    return found;
}

Json::List Objects() {
    Json::List objects;
    for (const auto& root : scene::roots()) {
        root->Visit([&](const SceneObject& object) {
            if (object.isActive()) objects.emplace_back(Describe(object));
        });
    }
    return objects;
}

}  // namespace tamberlode::inspection
