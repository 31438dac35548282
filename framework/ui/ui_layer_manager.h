// Knows the UI cameras, each with one parent for every type of window, and puts windows there.
// It stands on the object "UIManager".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "framework/ui/ui_window_base.h"

namespace tamberlode {

class UILayerManager : public Component {
public:
    struct UICameraData {
        std::string m_key;
        Ref<SceneObject> m_root;
        Ref<Camera> m_camera;
        Ref<Transform> m_GameUILayerParent;
        Ref<Transform> m_FixedLayerParent;
        Ref<Transform> m_NormalLayerParent;
        Ref<Transform> m_TopbarLayerParent;
        Ref<Transform> m_PopUpLayerParent;

        DESCRIBE(UICameraData, void, m_key, m_root, m_camera, m_GameUILayerParent,
                 m_FixedLayerParent, m_NormalLayerParent, m_TopbarLayerParent, m_PopUpLayerParent)
    };

    std::vector<UICameraData> UICameraList;

    // The empty key is the first record. Throws MissingKeyError.
    const UICameraData& GetUICameraDataByKey(const std::string& key) const;

    // Without a key, the window's own. All but a GameUI window then fill their layer, on top.
    void SetLayer(UIWindowBase& window, const std::optional<std::string>& cameraKey = {}) const;

protected:
    void Created() override;

    DESCRIBE(UILayerManager, Component, UICameraList)
};

}  // namespace tamberlode
