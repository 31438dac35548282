/*
 * Holds what a UI element keeps for its whole life: its id and name, its event listeners and the
 * table of its named children. Init fills the table before it calls OnInit, so OnInit may already
 * ask for children by name. DestroyUI drops listeners, guide mode and items in turn and calls
 * OnUIDestroy last.
 */
#include "framework/ui/ui_base.h"

#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tamberlode {

void UIBase::Init(int id) {
    m_UIID = id;
    m_canvas = GetComponent<Canvas>();
    // Forgets the name from an earlier use. While OnInit runs, an item's UIName is its bare object
    // name, because AdoptItem writes the longer one only after Init.
    m_UIName.reset();
    CreateObjectTable();
    OnInit();
}

void UIBase::DestroyUI() {
    RemoveListeners();
    // Must come before CleanItem, as it reaches the items through the list that CleanItem empties.
    ClearGuideModel();
    CleanItem();
    OnUIDestroy();
}

const std::string& UIBase::UIName() {
    if (!m_UIName) m_UIName = name();
    return *m_UIName;
}

RectTransform& UIBase::rectTransform() const {
    return Require<RectTransform>();
}

void UIBase::SetSizeDelta(float w, float h) {
    rectTransform().size = {w, h};
}

void UIBase::AddEventListener(const EnumKey& key, const EventHandle& handle) {
    GlobalEvent::AddEvent(key, handle);
    m_EventListeners.push_back({key, handle});
}

void UIBase::RemoveListeners() {
    for (const EventHandRegisterInfo& listener : m_EventListeners) listener.RemoveListener();
    // With the list empty, a second call does nothing, as when Destroyed follows DestroyUI.
    m_EventListeners.clear();
}

void UIBase::CreateObjectTable() {
    _hasObjectTable = true;
    m_objects.clear();
    // The cached components were found through the old table and may belong to other children.
    _parts.clear();
    for (std::size_t i = 0; i < m_objectList.size(); ++i) {
        const Ref<SceneObject> child = m_objectList[i];
        if (!child) {
            log::Warning(Format("{0} m_objectList[{1}] is Null !", name(), i));
        } else if (!m_objects.emplace(child->name, child).second) {
            // The first child with a name stays in the table; a later one is logged and cannot be
            // reached by that name.
            log::Error("CreateObjectTable ContainsKey ->" + child->name + "<-");
        }
    }
}

void UIBase::ClearObject() {
    std::vector<Ref<SceneObject>> tidy;
    for (const Ref<SceneObject>& child : m_objectList) {
        if (child && std::count(tidy.begin(), tidy.end(), child) == 0) tidy.push_back(child);
    }
    // As in a dictionary: case only breaks ties, and small letters come first.
    std::stable_sort(tidy.begin(), tidy.end(), [](const auto& a, const auto& b) {
        // The names "b", "A" and "a" end up as "a", "A", "b": the lower-case forms put b last, and
        // "a" is greater than "A" in character code, so it goes first.
        const int order = ToLower(a->name).compare(ToLower(b->name));
        return order == 0 ? a->name > b->name : order < 0;
    });
    m_objectList = std::move(tidy);
}

Ref<SceneObject> UIBase::Lookup(const std::string& name) {
    // Makes the table at first use, so a lookup also works before Init.
    if (!_hasObjectTable) CreateObjectTable();
    if (const auto found = m_objects.find(name); found != m_objects.end()) return found->second;
    throw MissingKeyError(
        Format("UIWindowBase GetGameObject error: {0} dont find ->{1}<-", UIName(), name));
}

Vector3 UIBase::GetPosition(const std::string& name, bool islocal) {
    const Ref<SceneObject> child = Lookup(name);
    if (!child) return {};
    return islocal ? child->transform().localPosition() : child->transform().position();
}

void UIBase::SetGuideMode(const std::string& objName, int order) {
    SetGuideMode(GetGameObject(objName), order);
}

void UIBase::SetItemGuideMode(const std::string& itemName, int order) {
    SetGuideMode(GetItem(itemName), order);
}

void UIBase::SetItemGuideModeByIndex(const std::string& itemName, int index, int order) {
    SetGuideMode(GetItemByIndex(itemName, index).object(), order);
}

void UIBase::ClearGuideModel() {
    _guide.Clear();
    for (const Ref<UIBase>& item : m_ChildList) {
        if (item) item->ClearGuideModel();
    }
}

}  // namespace tamberlode
