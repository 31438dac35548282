// UIManager's register of open windows.
#include "engine/core/log.h"
#include "framework/ui/ui_manager.h"

namespace tamberlode {

// The list is a copy, so a caller can close windows while walking it, though each close erases
// from s_UIs.
UIManager::Windows UIManager::OpenWindows() {
    Windows all;
    for (const auto& [name, windows] : s_UIs) all.insert(all.end(), windows.begin(), windows.end());
    return all;
}

UIWindowBase* UIManager::GetUI(const std::string& name) {
    // RemoveUI erases the window but leaves its name in the map, so a name with an empty list
    // counts as not open, just like an unknown name.
    const Windows* windows = s_UIs.Find(name);
    return windows && !windows->empty() ? windows->back().get() : nullptr;
}

UIWindowBase& UIManager::RequireUI(const std::string& name) {
    if (UIWindowBase* window = GetUI(name)) return *window;
    throw MissingKeyError("UIManager: no window is open with the name ->" + name + "<-");
}

bool UIManager::GetIsExits(UIWindowBase& window) {
    const Windows* windows = s_UIs.Find(window.name());
    return windows && std::count(windows->begin(), windows->end(), Ref<UIWindowBase>(window)) > 0;
}

void UIManager::AddUI(UIWindowBase& window) {
    // Appending keeps the newest window at the back, which is where GetUI looks.
    s_UIs[window.name()].emplace_back(window);
    window.Show();
}

// The Ref is taken by value because a caller may pass the very element that std::erase is about to
// remove from the list.
void UIManager::RemoveUI(Ref<UIWindowBase> window) {
    if (!window) throw NoneError("UIManager: RemoveUI error l_UI is null: !");
    // The window must still bear the name that AddUI filed it under, or it is not found.
    Windows* windows = s_UIs.Find(window->name());
    if (windows && std::erase(*windows, window) > 0) return;
    throw MissingKeyError(Format("UIManager: RemoveUI error dont find {0}: ->{1}<-  {2}",
                                 windows ? "UI" : "UI name", window->name(), *window));
}

int UIManager::GetUIID(const std::string& name) {
    const Windows* windows = s_UIs.Find(name);
    if (!windows) return 0;
    // The count is only a first guess. With ids 0, 1 and 2 open, closing 0 leaves two windows, and
    // id 2 is taken, so the answer is 3.
    int id = static_cast<int>(windows->size());
    const auto hasId = [&id](const Ref<UIWindowBase>& window) { return window->UIID() == id; };
    while (std::any_of(windows->begin(), windows->end(), hasId)) ++id;
    return id;
}

UIWindowBase& UIManager::GetUIWindowByEventKey(const std::string& key) {
    // A name may end in digits itself, so the key cannot be taken apart.
    for (const Ref<UIWindowBase>& window : OpenWindows()) {
        if (window->UIEventKey() == key) return *window;
    }
    throw MissingKeyError(
        Format("UIManager: GetUIWindowByEventKey error dont find UI name: ->{0}<-  {1}", key,
               key.substr(0, key.find_last_not_of("0123456789") + 1)));
}

UIBase& UIManager::GetUIBaseByEventKey(const std::string& key) {
    UIBase* element = nullptr;
    std::string runningKey;
    // Anything from the first dot on is dropped. "ShopWindow0_Row2" first finds the window
    // "ShopWindow0", then asks it for the item "ShopWindow0_Row2": each step passes the whole key
    // so far, not just its last piece.
    for (const std::string& piece : Split(key.substr(0, key.find('.')), '_')) {
        runningKey += element ? "_" + piece : piece;
        element = element ? &element->GetItemByKey(runningKey) : &GetUIWindowByEventKey(runningKey);
        log::Info("uiEventKey " + runningKey);
    }
    return *element;
}

}  // namespace tamberlode
