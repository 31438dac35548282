#include "engine/ui/graphic_raycaster.h"

#include <tuple>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"

namespace tamberlode {
namespace {

bool StopsPointers(const SceneObject& object) {
    const auto* graphic = object.GetComponent<Graphic>();
    const auto* control = object.GetComponent<Control>();
    return ((graphic && graphic->isRunning() && graphic->raycastTarget) ||
            (control && control->isRunning())) &&
           GroupsAllow(object, &CanvasGroup::blocksRaycasts);
}

struct Cast {
    // The reverse of the order of painting.
    void Through(SceneObject& object, const UiPlace& place) const {
        const auto point = place.PointAt(position);
        const bool inside =
            point && place.rect.Contains(point->local) && !(oneSided && point->fromBehind);
        if (!inside && IsMasking(object)) return;
        const SceneObject::List& children = object.children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            if (IsOnParentsCanvas(**child)) Through(**child, place.Below(**child));
        }
        if (inside && StopsPointers(object)) hits.push_back(&object);
    }

    Vector2 position;
    bool oneSided;
    std::vector<SceneObject*>& hits;
};

auto PaintingOrder(const Canvas& canvas) {
    const float nearness = canvas.isOverlay() ? 0 : -canvas.transform().position().z;
    return std::tuple(canvas.isOverlay(), canvas.sortingLayer, canvas.sortingOrder, nearness,
                      canvas.id());
}

}  // namespace

void GraphicRaycaster::CastAll(Vector2 position, std::vector<SceneObject*>& hits) {
    static auto& canvases = *new std::vector<const Canvas*>;
    canvases.clear();
    ForEach([](const GraphicRaycaster& raycaster) {
        const Canvas* canvas = raycaster.isRunning() ? raycaster.GetComponent<Canvas>() : nullptr;
        if (canvas && canvas->isRunning() && canvas->standsAlone()) canvases.push_back(canvas);
    });
    std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return PaintingOrder(*a) > PaintingOrder(*b);
    });

    hits.clear();
    for (const Canvas* canvas : canvases) {
        if (const auto place = UiPlace::OnScreen(canvas->object())) {
            Cast{position, !canvas->isOverlay(), hits}.Through(canvas->object(), *place);
        }
    }
}

}  // namespace tamberlode
