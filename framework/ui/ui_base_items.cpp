// UIBase's items: making, finding and handing back.
#include <utility>

#include "engine/core/errors.h"
#include "framework/resources/game_object_manager.h"
#include "framework/ui/ui_base.h"

namespace tamberlode {
namespace {

// The digit that follows the first "[", or 0.
int IndexIn(std::string_view segment) {
    // One digit is read, so an index runs from 0 to 9: "Row[2]" gives 2 and a plain "Row" gives 0.
    const std::size_t bracket = segment.find('[');
    if (bracket == std::string_view::npos) return 0;
    return TryParseInt(segment.substr(bracket + 1, 1)).value_or(0);
}

// Cuts off the last three characters without looking at them, so a path segment must carry its
// index: "Row[2]" becomes "Row". A segment of three characters or fewer becomes empty.
std::string NameIn(const std::string& segment) {
    constexpr std::size_t kIndexLength = std::string_view("[0]").size();
    return segment.substr(0, segment.size() - std::min(segment.size(), kIndexLength));
}

SceneObject* FindActive(SceneObject& scope, const std::string& name, int index) {
    for (const Transform* candidate : scope.GetComponentsInChildren<Transform>()) {
        // The index counts down only on a match of the name, since the second test is not reached
        // otherwise. With index 1 the first match lowers it to 0 and the second match is returned.
        if (candidate->name() == name && index-- == 0) return &candidate->object();
    }
    return nullptr;
}

}  // namespace

UIBase& UIBase::CreateItem(const std::string& itemName, const std::string& prantName,
                           bool isActive) {
    // The parent is looked up first, so an unknown name throws before anything is taken from the
    // pool.
    SceneObject& parent = GetGameObject(prantName);
    return AdoptItem(GameObjectManager::CreateGameObjectByPool(itemName, &parent, isActive),
                     itemName);
}

UIBase& UIBase::CreateItem(SceneObject& itemObj, SceneObject& parent, bool isActive) {
    return AdoptItem(GameObjectManager::CreateGameObjectByPool(&itemObj, &parent, isActive),
                     itemObj.name);
}

UIBase& UIBase::AdoptItem(SceneObject& itemObject, const std::string& itemName) {
    // An object from the pool may still have the scale and place of its last use.
    itemObject.transform().localScale = Vector3::Uniform(1);
    itemObject.transform().SetLocalPosition({});
    auto* item = itemObject.GetComponent<UIBase>();
    if (!item) {
        throw NoneError("CreateItem Error : ->" + itemName + "<- don't have UIBase Component!");
    }
    // An item whose Init throws takes no id.
    item->Init(m_childUIIndex);
    ++m_childUIIndex;
    // Has to follow Init, which resets the name. In an element named "Shop" with id 0, an item
    // "Row" gets the name "Shop0_Row"; if its own id is 2, its event key is "Shop0_Row2".
    item->m_UIName = UIEventKey() + "_" + item->name();
    m_ChildList.emplace_back(item);
    return *item;
}

// False when it is not one of this element's items.
bool UIBase::ReleaseItem(UIBase& item) {
    // The item leaves the list before its OnUIDestroy runs, so a handler that hands the same item
    // back again gets false and the pool receives it once.
    if (std::erase(m_ChildList, Ref<UIBase>(item)) == 0) return false;
    item.RemoveListeners();
    item.OnUIDestroy();
    return true;
}

void UIBase::DestroyItem(UIBase& item, bool isActive) {
    if (ReleaseItem(item)) GameObjectManager::DestroyGameObjectByPool(item.object(), isActive);
}

void UIBase::DestroyItem(UIBase& item, float t) {
    if (ReleaseItem(item)) GameObjectManager::DestroyGameObjectByPool(item.object(), t);
}

void UIBase::CleanItem(bool isActive) {
    // Walks a copy, because DestroyItem erases from m_ChildList during the loop.
    for (const Ref<UIBase>& item : std::vector(m_ChildList)) {
        if (item) DestroyItem(*item, isActive);
    }
    m_ChildList.clear();
    // Ids start from 0 again, so an event key from before the cleaning may later belong to a new
    // item.
    m_childUIIndex = 0;
}

UIBase* UIBase::FindItem(const std::string& itemName, int index) const {
    for (const Ref<UIBase>& item : m_ChildList) {
        // Destroyed items are passed over and don't count towards the index, which is lowered only
        // by items of the right name.
        if (item && item->name() == itemName && index-- == 0) return item.get();
    }
    return nullptr;
}

SceneObject* UIBase::FindByPath(const std::string& path) {
    const std::vector<std::string> segments = Split(path, '.');
    // For "List[0].Row[2].Icon[0]" this takes "List" from the table, without using its index. The
    // loop then finds the third "Row" below it and the first "Icon" below that.
    SceneObject* scope = &GetGameObject(NameIn(segments.front()));
    SceneObject* found = nullptr;
    for (std::size_t i = 1; i < segments.size(); ++i) {
        found = FindActive(*scope, NameIn(segments[i]), IndexIn(segments[i]));
        if (found) scope = found;
    }
    return found;
}

SceneObject& UIBase::GetItem(const std::string& itemName) {
    // A dot selects the search by path, which can return any object below a named child; without
    // one only this element's own items are searched.
    if (itemName.find('.') != std::string::npos) {
        if (SceneObject* found = FindByPath(itemName)) return *found;
    } else if (const UIBase* item = FindItem(itemName, IndexIn(itemName))) {
        return item->object();
    }
    ThrowItemMissing(itemName);
}

UIBase& UIBase::GetItemByIndex(const std::string& itemName, int index) {
    // Index 1 is FindItem's 0. An index of 0 or less goes straight to the throw.
    if (UIBase* item = index > 0 ? FindItem(itemName, index - 1) : nullptr) return *item;
    ThrowItemMissing(itemName);
}

UIBase& UIBase::GetItemByKey(const std::string& uiEventKey) {
    for (const Ref<UIBase>& item : m_ChildList) {
        // The key is compared whole, with the owner's key in front and the item's id at the end,
        // as AdoptItem builds it.
        if (item && item->UIEventKey() == uiEventKey) return *item;
    }
    ThrowItemMissing(uiEventKey, "GetItemByKey");
}

void UIBase::ThrowItemMissing(const std::string& itemName, const char* getter) {
    throw MissingKeyError(
        Format("{0} {1} Exception Dont find Item: {2}", UIName(), getter, itemName));
}

}  // namespace tamberlode
