/*
 * Gives each lifted object a canvas with its own sorting and keeps a record of what was there
 * before. Lower reads that record to take the added components off again or to restore the old
 * sorting. Records stay until Clear, which lowers every recorded object first.
 */
#include "framework/ui/guide_mode.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"

namespace tamberlode {

void GuideMode::Lift(SceneObject& object, int order) {
    // Asked before anything is added, so that Lower removes just what Lift brought.
    const bool addsCanvas = !object.GetComponent<Canvas>();
    const bool addsRaycaster = !object.GetComponent<GraphicRaycaster>();
    Canvas& canvas = addsCanvas ? object.AddComponent<Canvas>() : object.Require<Canvas>();
    if (addsRaycaster) object.AddComponent<GraphicRaycaster>();

    // By a second lift the canvas already has the guide's sorting, so only the first record holds
    // the values to go back to.
    if (Find(object)) {
        log::Error("m_CreateCanvasDict " + ToText(object));
    } else {
        _changes.push_back({object, addsCanvas, addsRaycaster, canvas.sortingLayerName(),
                            canvas.sortingOrder, canvas.overrideSorting});
    }
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
    canvas.SetSortingLayerName("Guide");
}

void GuideMode::Lower(Ref<SceneObject> object) {
    const GuideChangeData* change = object ? Find(*object) : nullptr;
    if (!change) {
        log::Error(object ? "m_CreateCanvasDict.ContainsKey(go) is error" : "go is null");
        return;
    }
    auto* raycaster = object->GetComponent<GraphicRaycaster>();
    // Done before the canvas, whose branches return early.
    if (raycaster && change->isCreateGraphic) DestroyNow(*raycaster);

    auto* canvas = object->GetComponent<Canvas>();
    if (!canvas) return;
    if (change->isCreateCanvas) {
        DestroyNow(*canvas);
        return;
    }
    canvas->overrideSorting = change->OldOverrideSorting;
    canvas->sortingOrder = change->OldSortingOrder;
    canvas->SetSortingLayerName(change->oldSortingLayerName);
}

void GuideMode::Clear() {
    // An object that is gone by now is logged and passed over.
    for (const GuideChangeData& change : _changes) Lower(change.object);
    _changes.clear();
}

const GuideMode::GuideChangeData* GuideMode::Find(const SceneObject& object) const {
    for (const GuideChangeData& change : _changes) {
        if (change.object.get() == &object) return &change;
    }
    return nullptr;
}

}  // namespace tamberlode
