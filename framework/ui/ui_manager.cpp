// UIManager's scene object, and the life of a window from its creation to its destruction.
#include "framework/ui/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "framework/resources/game_object_manager.h"
#include "framework/ui/ui_anim_manager.h"
#include "framework/ui/ui_layer_manager.h"
#include "framework/ui/ui_stack_manager.h"

namespace tamberlode {
namespace {

// What Init and SetUIManager found in the scene, shared by the accessors below.
struct {
    Ref<SceneObject> object;
    Ref<UILayerManager> layers;
    Ref<UIAnimManager> animations;
    Ref<UIStackManager> stacks;
    Ref<EventSystem> eventSystem;
} recorded;

// The record comes in by reference, so after Init the return reads what Init has just stored; a
// copy would still be empty.
template <class T>
Ref<T> OrAfterInit(const Ref<T>& record) {
    if (!record) UIManager::Init();
    return record;
}

}  // namespace

void UIManager::Init() {
    SceneObject* object = scene::Find("UIManager");
    if (!object) throw NoneError("The scene has no object named UIManager");
    SetUIManager(*object);
    // Inside UIManager the plain name means its accessor method, so the component type needs its
    // namespace.
    recorded.stacks = object->GetComponent<tamberlode::UIStackManager>();
    recorded.eventSystem = object->GetComponentInChildren<tamberlode::EventSystem>();
    // Init may run again, and the windows must be closed once.
    scene::onLeaving() -= &CloseSceneWindows;
    scene::onLeaving() += &CloseSceneWindows;
}

// Leaves the stacks and the event system alone; Init records those two, and their accessors run it
// when they are empty.
void UIManager::SetUIManager(SceneObject& object) {
    recorded.object = object;
    recorded.layers = object.GetComponent<tamberlode::UILayerManager>();
    recorded.animations = object.GetComponent<tamberlode::UIAnimManager>();
    object.KeepAcrossScenes();
}

SceneObject& UIManager::UIManagerGo() {
    return *OrAfterInit(recorded.object);
}

UILayerManager& UIManager::UILayerManager() {
    return *OrAfterInit(recorded.layers);
}

UIAnimManager& UIManager::UIAnimManager() {
    return *OrAfterInit(recorded.animations);
}

UIStackManager& UIManager::UIStackManager() {
    return *OrAfterInit(recorded.stacks);
}

// May return null, when Init finds no event system below the object; the other accessors
// dereference their record. While it is missing, every call runs Init again.
EventSystem* UIManager::EventSystem() {
    return OrAfterInit(recorded.eventSystem).get();
}

void UIManager::SetEventSystemEnable(bool enable) {
    if (auto* eventSystem = EventSystem()) {
        eventSystem->SetEnabled(enable);
    } else {
        log::Error("EventSystem.current is null !");
    }
}

// Makes the window and puts it in its layer, but does not call AddUI; OpenUIWindow does that.
UIWindowBase& UIManager::CreateUIWindow(const std::string& name) {
    SceneObject& object = GameObjectManager::CreateGameObject(name, &UIManagerGo());
    try {
        auto& window = object.Require<UIWindowBase>();
        UISystemEvent::Dispatch(&window, UIEvent::OnInit);
        window.windowStatus = WindowStatus::Create;
        // An exception from OnInit ends here and the window is still made. A missing UIWindowBase
        // or a layer that can't be found goes to the catch below instead.
        GuardAsError("OnInit Exception: ", [&] { window.Init(GetUIID(name)); });
        UILayerManager().SetLayer(window);
        return window;
    } catch (const std::exception&) {
        // Without this the half-made object would stay below the UIManager object.
        DestroyNow(object);
        throw;
    }
}

UIWindowBase& UIManager::OpenUIWindow(const std::string& name, const UICallBack& callback,
                                      const Args& objs) {
    UIWindowBase& window = CreateUIWindow(name);
    window.objs = objs;
    AddUI(window);
    UIStackManager().OnUIOpen(window);
    UILayerManager().SetLayer(window);
    // Set before OnOpen, so that if OnOpen closes the window, the closing status is not
    // overwritten.
    window.windowStatus = WindowStatus::OpenAnim;
    GuardAsError(name + " OnOpen Exception: ", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnOpen);
        window.OnOpen();
    });
    // OnOpen or a listener may have closed the window already; then neither the enter animation
    // nor the callback runs.
    if (!window.isClosing()) UIAnimManager().StartEnterAnim(window, callback, objs);
    return window;
}

void UIManager::OpenUIAsync(const std::string&, const UICallBack&, const Args&) {
    log::Error("xxx");
}

void UIManager::CloseUIWindow(Ref<UIWindowBase> window, bool isPlayAnim, const UICallBack& callback,
                              const Args& objs) {
    // Happens before the exit animation and not after it, which is why DestroyUI asks GetIsExits
    // before it removes the window.
    RemoveUI(window);
    window->BeginClosing();
    if (!isPlayAnim) {
        CloseUIWindowCallBack(*window, objs);
        return;
    }
    window->windowStatus = WindowStatus::CloseAnim;
    // CloseUIWindowCallBack is added last, so the caller's callback still gets the window before
    // it is torn down.
    UIAnimManager().StartExitAnim(*window, callback + &CloseUIWindowCallBack, objs);
}

void UIManager::CloseUIWindow(const std::string& name, bool isPlayAnim, const UICallBack& callback,
                              const Args& objs) {
    if (UIWindowBase* window = GetUI(name)) {
        CloseUIWindow(window, isPlayAnim, callback, objs);
    } else {
        log::Error("CloseUIWindow Error UI ->" + name + "<-  not Exist!");
    }
}

void UIManager::CloseLastUI(UIType type) {
    UIStackManager().CloseLastUIWindow(type);
}

void UIManager::CloseAllUI(bool isPlayerAnim) {
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        // Closing one window runs handlers that may close others, so each is checked again when
        // its turn comes.
        if (window && GetIsExits(*window)) CloseUIWindow(window, isPlayerAnim);
    }
}

void UIManager::CloseSceneWindows() {
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        if (window && GetIsExits(*window) && !window->isKeptAcrossScenes()) {
            CloseUIWindow(window, false);
        }
    }
}

void UIManager::CloseUIWindowCallBack(UIWindowBase& window, const Args& /*objs*/) {
    // EndExitAnim may call this again when a callback has thrown, and by then the window may
    // already be torn down.
    if (window._isTornDown) return;
    window.windowStatus = WindowStatus::Close;
    GuardAsError(window.UIName() + " OnClose Exception: ", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnClose);
        window.OnClose();
    });
    // Has a guard of its own, so a failure in OnClose does not keep the window on its stack, and a
    // failure here does not stop DestroyUI.
    GuardAsError("", [&] { UIStackManager().OnUIClose(window); });
    DestroyUI(window);
}

void UIManager::DestroyUI(UIWindowBase& window) {
    log::Info("UIManager DestroyUI " + window.name());
    // After CloseUIWindow the window is already removed; a direct call to DestroyUI may still find
    // it among the open ones.
    if (GetIsExits(window)) RemoveUI(window);
    TearDown(window);
}

void UIManager::DestroyAllActiveUI() {
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        // Goes straight to the destruction: there is no exit animation and OnClose is not called.
        // TearDown does not touch s_UIs, so the list is emptied after the loop.
        if (window) TearDown(*window);
    }
    s_UIs.clear();
}

void UIManager::TearDown(UIWindowBase& window) {
    // The flag is set before any handler runs, so an OnDestroy handler that destroys the window
    // again returns here at once.
    if (std::exchange(window._isTornDown, true)) return;
    // DestroyUI and DestroyAllActiveUI can get here without CloseUIWindow. The mark keeps a late
    // EndEnterAnim from setting the status to Open.
    window.BeginClosing();
    GuardAsError("OnDestroy :", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnDestroy);
        window.DestroyUI();
    });
    // Stands outside the guard, so the object goes even when a handler has thrown.
    Destroy(window.object());
}

void UIManager::Forget(UIWindowBase& window) {
    // Looks through the lists of all types, so it does not depend on the window's current type.
    for (auto& entry : s_UIs) std::erase(entry.second, Ref<UIWindowBase>(window));
    // Uses the record and not the accessor, which would run Init when the record is empty, and
    // Init throws if the scene has no UIManager object.
    if (recorded.stacks) recorded.stacks->OnUIClose(window);
}

UIWindowBase& UIManager::ShowUI(UIWindowBase& window) {
    // The status is set outside the guard and stays Open even if a handler throws. Listeners hear
    // of it before the window is shown, and OnShow runs after.
    window.windowStatus = WindowStatus::Open;
    GuardAsError(window.UIName() + " OnShow Exception: ", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnShow);
        window.Show();
        window.OnShow();
    });
    return window;
}

UIWindowBase& UIManager::HideUI(UIWindowBase& window) {
    // Mirrors ShowUI: the status stays Hide after a failure, and OnHide runs once the window is
    // hidden.
    window.windowStatus = WindowStatus::Hide;
    GuardAsError(window.UIName() + " OnHide Exception: ", [&] {
        UISystemEvent::Dispatch(&window, UIEvent::OnHide);
        window.Hide();
        window.OnHide();
    });
    return window;
}

void UIManager::ShowOtherUI(const std::string& name) {
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        // Compares with UIName, so all windows of that name are left as they are, and a name that
        // fits none shows every open window.
        if (window && window->UIName() != name) ShowUI(*window);
    }
}

void UIManager::HideOtherUI(const std::string& name) {
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        if (window && window->UIName() != name) HideUI(*window);
    }
}

int UIManager::GetNormalUICount() {
    // Counts the stack of normal windows and not s_UIs, so windows on other stacks are left out.
    return static_cast<int>(UIStackManager().m_normalStack.size());
}

std::vector<std::string> UIManager::GetCameraNames() {
    std::vector<std::string> keys;
    for (const auto& record : UILayerManager().UICameraList) keys.push_back(record.m_key);
    return keys;
}

Camera* UIManager::GetCamera(const std::string& key) {
    // Null when the record has no camera; a key that no record has throws instead.
    return UILayerManager().GetUICameraDataByKey(key).m_camera.get();
}

void UIManager::ChangeUICamera(UIWindowBase& window, const std::string& key) {
    // The window's cameraKey does not change, so ResetUICamera can bring it back. Unless it is a
    // GameUI window, it also comes out on top of its new layer.
    UILayerManager().SetLayer(window, key);
}

void UIManager::ResetUICamera(UIWindowBase& window) {
    UILayerManager().SetLayer(window);
}

}  // namespace tamberlode
