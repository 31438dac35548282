/*
 * Builds a small stage for one model: a camera that draws into a texture, a stand in front of it,
 * and the model on the stand. Create hands the texture out through `tex` for the UI to show.
 * AddDrag then ties the drag events of a UI object to a ModelRotate on the model, which turns it
 * about the upright axis.
 */
#include "framework/ui/model_preview.h"

#include "engine/render/camera.h"
#include "framework/resources/game_object_manager.h"

namespace tamberlode {
namespace {

constexpr Vector3 kCameraPlace{0, 5000, 0};
constexpr Color kBackground{0, 0, 0, 5 / 255.0f};
// From the middle of the picture to its upper edge, so 1.44 units fill its 512 pixels of height.
constexpr float kHalfViewHeight = 0.72f;
constexpr float kCameraDepth = 100;
constexpr Vector3 kStandPlace{0, 0, 100};
constexpr Vector3 kFacingTheCamera{0, 180, 0};
constexpr int kPictureSide = 512;

Camera& CreateCamera() {
    SceneObject& object = SceneObject::Create("Camera", &SceneObject::Create("UIModelShow"));
    object.transform().SetLocalPosition(kCameraPlace);
    auto& camera = object.AddComponent<Camera>();
    camera.backgroundColor = kBackground;
    camera.orthographicSize = kHalfViewHeight;
    camera.depth = kCameraDepth;
    camera.cullingMask = 1 << kUiLayer;
    camera.targetTexture = std::make_shared<RenderTexture>(kPictureSide, kPictureSide);
    return camera;
}

}  // namespace

void ModelRotate::OnDrag(const PointerEvent& eventData) {
    const Vector2 before = std::exchange(mousePos, eventData.position);
    if (before == Vector2{}) return;
    // At speed 1, a drag of 10 pixels to the right turns the model by -10 degrees.
    const float turn = -(mousePos.x - before.x) * rotateSpeed;
    transform().SetLocalEuler(transform().localEuler() + kUp * turn);
}

void ModelRotate::Rotate(Vector2 delta) {
    transform().Rotate(kUp * (-delta.x * rotateSpeed));
}

SceneObject& UIModelShowTool::Create(const std::string& name, std::shared_ptr<RenderTexture>& tex) {
    // Comes first, since it throws when the template is missing and a camera made earlier would be
    // left behind.
    SceneObject& model = GameObjectManager::CreateGameObjectByPool(name);
    const Camera& camera = CreateCamera();
    SceneObject& stand = SceneObject::Create("Root", &camera.object());
    stand.transform().SetLocalPosition(kStandPlace);
    stand.transform().SetEuler(kFacingTheCamera);

    model.SetParent(&stand, false);
    model.transform().SetLocalPosition({});
    model.transform().localRotation = {};
    // The camera draws the UI layer alone, so a part left on another layer would not show.
    model.Visit([](SceneObject& part) { part.layer = kUiLayer; });
    tex = camera.targetTexture;
    return model;
}

void UIModelShowTool::AddDrag(SceneObject& UIObj, SceneObject& modelObj) {
    auto& rotate = modelObj.AddComponent<ModelRotate>();
    auto* trigger = UIObj.GetComponent<EventTrigger>();
    if (!trigger) trigger = &UIObj.AddComponent<EventTrigger>();
    trigger->entries = {GetEvent(EventTriggerType::Drag, {&rotate, &ModelRotate::OnDrag})};
}

}  // namespace tamberlode
