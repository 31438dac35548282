/*
 * Puts a window below the parent that its type has in one camera's record. At creation the
 * cameras' roots are moved apart in depth and gaps in the records are logged; SetLayer later picks
 * the record by key and the parent by type. Both go through the same table of layers, so a window
 * type without a row there can't be placed.
 */
#include "framework/ui/ui_layer_manager.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace tamberlode {
namespace {

using UICameraData = UILayerManager::UICameraData;

// Keeps each camera's UI out of the others' sight.
constexpr float kDepthBetweenCameras = 2000;

// The parent is a pointer to a member, so one table serves the records of all cameras.
struct Layer {
    UIType type;
    Ref<Transform> UICameraData::*parent;
    const char* whenMissing;
};

constexpr Layer kLayers[] = {
    {UIType::GameUI, &UICameraData::m_GameUILayerParent, "GameUILayerParent is null!"},
    {UIType::Fixed, &UICameraData::m_FixedLayerParent, "FixedLayerParent is null!"},
    {UIType::Normal, &UICameraData::m_NormalLayerParent, "NormalLayerParent is null!"},
    {UIType::TopBar, &UICameraData::m_TopbarLayerParent, "TopbarLayerParent is null!"},
    {UIType::PopUp, &UICameraData::m_PopUpLayerParent, "popUpLayerParent is null!"},
};

SceneObject& ParentFor(UIType type, const UICameraData& record) {
    for (const Layer& layer : kLayers) {
        if (layer.type == type) return (record.*layer.parent)->object();
    }
    throw RangeError("No layer is for windows of type " + EnumName(type));
}

}  // namespace

void UILayerManager::Created() {
    for (int i = 0; i < std::ssize(UICameraList); ++i) {
        const UICameraData& record = UICameraList[i];
        const auto report = [&](const char* missing) {
            log::Error(
                Format("UILayerManager :{0} key : {1} index : {2}", missing, record.m_key, i));
        };
        if (record.m_root) {
            // The first root stays at depth 0, the second goes to -2000 and the third to -4000.
            record.m_root->transform().SetLocalPosition({0, 0, -i * kDepthBetweenCameras});
        } else {
            report("Root is null! ");
        }
        if (!record.m_camera) report("Camera is null! ");
        for (const Layer& layer : kLayers) {
            if (!(record.*layer.parent)) report(layer.whenMissing);
        }
    }
}

const UICameraData& UILayerManager::GetUICameraDataByKey(const std::string& key) const {
    for (const UICameraData& record : UICameraList) {
        // An empty key takes the first record it meets, so with an empty key the throw below is
        // reached only when the list is empty.
        if (key.empty() || record.m_key == key) return record;
    }
    throw MissingKeyError(key.empty() ? "UICameraList is null ! "
                                      : "Dont Find UILayerData by " + key);
}

void UILayerManager::SetLayer(UIWindowBase& window,
                              const std::optional<std::string>& cameraKey) const {
    // A key given here counts for this call only, even an empty one; the window's own cameraKey is
    // left unchanged.
    const UICameraData& record = GetUICameraDataByKey(cameraKey.value_or(window.cameraKey));
    SceneObject& object = window.object();
    object.SetParent(&ParentFor(window.m_UIType, record));

    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    // With the anchors set to fill the parent below, a size of zero means exactly the parent's
    // size.
    rect->size = {};
    object.transform().localScale = Vector3::Uniform(1);
    // A GameUI window has its size and scale reset too, but keeps its anchors, its offset and its
    // place among its siblings.
    if (window.m_UIType == UIType::GameUI) return;

    rect->anchors = kFillParent;
    object.transform().offset = {};
    object.MoveToLastSibling();
}

}  // namespace tamberlode
