/*
 * Gathers independent helpers: one applies a sorting order when its component starts, one tests
 * whether the pointer is over UI, and the rest stand in for loading items and sprites. They share
 * no state except the pointer data and hits that IsHitUI leaves behind.
 */
#include "framework/ui/ui_tools.h"

#include "engine/core/log.h"
#include "engine/render/renderers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace tamberlode {

void LayerSort::Start() {
    // With a canvas present, the renderers below keep their own orders.
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        return;
    }
    for (auto* renderer : object().GetComponentsInChildren<Renderer>()) {
        renderer->sortingOrder = order;
    }
}

SceneObject* UITools::CreateUiItem(const std::string& l_gameObjectName, SceneObject*) {
    log::Error("xxx");
    log::Error("CreateItem error dont find :" + l_gameObjectName);
    return nullptr;
}

bool VORNTool::IsHitUI() {
    eventDatas.position = eventDatas.pressPosition = input::mousePosition();
    hit = EventSystem::RaycastAll(eventDatas.position);
    // The second test runs only when the raycast at the mouse position found nothing, so a true
    // answer can come with an empty hit list.
    return !hit.empty() || EventSystem::IsPointerOverUi();
}

std::shared_ptr<Sprite> VORNTool::CreateSprite(std::shared_ptr<Texture> texture) {
    return Sprite::Create(std::move(texture));
}

void VORNTool::set_icon(Image* img, const std::optional<std::string>& name, bool is_nativesize) {
    if (!name) return log::Error("set_icon Image name 不能为 null !");
    if (!img) return log::Error("set_icon Image 不能为 null !");
    GuardAsError("set_icon Exception:", [&] {
        log::Error("xxx");
        img->sprite = img->overrideSprite = nullptr;
        if (is_nativesize) img->SetNativeSize();
    });
}

void VORNTool::set_SpriteRender(SceneObject& go, const std::string& /*name*/) {
    log::Error("xxx");
    try {
        // The right side of an assignment is evaluated first, so CreateSprite throws before the
        // renderer is even looked up, and an object without one goes unnoticed.
        go.Require<SpriteRenderer>().sprite = CreateSprite(nullptr);
    } catch (const NoneError&) {
        // Expected, for as long as no texture is loaded.
    }
}

}  // namespace tamberlode
