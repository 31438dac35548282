// Shows a model in the UI, where a drag turns it:
//
//     std::shared_ptr<RenderTexture> picture;
//     SceneObject& model = UIModelShowTool::Create("Statue", picture);
//     rawImage.texture = picture;
//     UIModelShowTool::AddDrag(rawImage.object(), model);
//
// The model and its camera stand far above the scene, under a root "UIModelShow" that lasts as long
// as the scene does. All previews share that spot, so show one at a time.
#pragma once

#include <memory>
#include <string>

#include "engine/ui/event_trigger.h"

namespace tamberlode {

class RenderTexture;

class ModelRotate final : public Component {
public:
    float rotateSpeed = 1;  // degrees to a screen pixel
    Vector2 mousePos;       // zero until the first drag event, which only sets it

    void OnDrag(const PointerEvent& eventData);
    void Rotate(Vector2 delta);

    DESCRIBE(ModelRotate, Component, rotateSpeed, mousePos)
};

class UIModelShowTool {
public:
    // Answers the model, taken from the pool. A missing template throws, and leaves no camera.
    static SceneObject& Create(const std::string& name, std::shared_ptr<RenderTexture>& tex);

    // Replaces the entries of the UI object's event trigger.
    static void AddDrag(SceneObject& UIObj, SceneObject& modelObj);

    static EventTrigger::Entry GetEvent(EventTriggerType type,
                                        const Callback<void(const PointerEvent&)>& eventFun) {
        return {type, eventFun};
    }
};

}  // namespace tamberlode
