// Small pieces for scenes and templates, beside the windows.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/control.h"

namespace tamberlode {

class Image;
class Texture;

// At its start, gives the order to its object's canvas, or without one to every active renderer on
// and below the object.
class LayerSort final : public Component {
public:
    int order = 0;

protected:
    void Start() override;

    DESCRIBE(LayerSort, Component, order)
};

class UIStyleComponent final : public Component {
public:
    std::string m_styleID;
    std::string m_languageID;

    DESCRIBE(UIStyleComponent, Component, m_styleID, m_languageID)
};

class UITools final : public Component {
public:
    // A placeholder: it logs two errors and answers null.
    static SceneObject* CreateUiItem(const std::string& l_gameObjectName, SceneObject* l_parent);

    DESCRIBE(UITools, Component)
};

class VORNTool {
public:
    // Where IsHitUI last looked, and what it found there, front to back.
    static inline PointerEvent eventDatas;
    static inline std::vector<Ref<SceneObject>> hit;

    // Whether the mouse, or any finger, is over UI.
    static bool IsHitUI();

    // No texture is a NoneError.
    static std::shared_ptr<Sprite> CreateSprite(std::shared_ptr<Texture> texture);

    // Placeholders: they log an error and load nothing. The image loses its sprite, and the sprite
    // renderer keeps its own.
    static void set_icon(Image* img, const std::optional<std::string>& name,
                         bool is_nativesize = true);
    static void set_SpriteRender(SceneObject& go, const std::string& name);
};

}  // namespace tamberlode
