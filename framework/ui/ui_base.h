// The base of windows, and of the items that a window makes inside itself.
//
// The template lists in `m_objectList` the children that code may ask for by name. Every getter and
// setter that takes such a name throws for one that is not listed, or that lacks the component.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"
#include "framework/services/global_event.h"
#include "framework/ui/guide_mode.h"

namespace tamberlode {

class Button;
class Canvas;
class Image;
class InputField;
class RawImage;
class RectTransform;
class ScrollView;
class Slider;
class Sprite;
class Text;
class TextMesh;
class Toggle;

class UIBase : public Component {
public:
    std::vector<Ref<SceneObject>> m_objectList;
    Ref<Canvas> m_canvas;

    // A window is initialised once, an item each time it is taken from the pool.
    void Init(int id);
    // Drops the listeners, undoes guide mode and hands the items back.
    void DestroyUI();
    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

    int UIID() const { return m_UIID; }
    // The object's name; for an item, its owner's event key and "_" come before it.
    const std::string& UIName();
    std::string UIEventKey() { return UIName() + ToText(m_UIID); }
    RectTransform& rectTransform() const;
    void SetSizeDelta(float w, float h);

    // The handler is taken off the bus when this element is destroyed or handed back.
    void AddEventListener(const EnumKey& key, const EventHandle& handle);

    // The named children.
    void CreateObjectTable();
    // Tidies `m_objectList`: no gaps, no repeats, in the order of the names.
    void ClearObject();
    bool HaveObject(const std::string& name) const { return m_objects.contains(name); }
    SceneObject& GetGameObject(const std::string& name) { return *Lookup(name); }
    // Zero for a child that has been destroyed.
    Vector3 GetPosition(const std::string& name, bool islocal);

    RectTransform& GetRectTransform(const std::string& name);
    UIBase& GetUIBase(const std::string& name);
    Image& GetImage(const std::string& name);
    TextMesh& GetTextMesh(const std::string& name);
    Text& GetText(const std::string& name);
    Toggle& GetToggle(const std::string& name);
    Button& GetButton(const std::string& name);
    InputField& GetInputField(const std::string& name);
    ScrollView& GetScrollRect(const std::string& name);
    RawImage& GetRawImage(const std::string& name);
    Slider& GetSlider(const std::string& name);
    Canvas& GetCanvas(const std::string& name);
    // What the child's Image shows.
    std::shared_ptr<Sprite> GetSprite(const std::string& name);

    // A backslash and an n become a line break.
    void SetText(const std::string& id, const std::string& content);
    void SetTextColor(const std::string& id, Color color);
    void SetImageColor(const std::string& id, Color color);
    void SetImageAlpha(const std::string& id, float alpha);
    void SetInputText(const std::string& id, const std::string& content);
    void SetTextByLangeage(const std::string& textID, const std::string& contentID,
                           const Args& objs = {});
    void SetTextByLangeage(const std::string& textID, const std::string& moduleName,
                           const std::string& contentID, const Args& objs = {});
    void SetSlider(const std::string& id, float value);
    void SetActive(const std::string& id, bool isShow);
    void SetEnabeled(const std::string& id, bool enable);
    void SetButtonInteractable(const std::string& id, bool enable);
    void SetWidth(const std::string& id, float width, float height);
    // For a child stretched across its parent: leaves a margin of `value` on each side.
    void SetRectWidth(const std::string& id, float value, float height);
    void SetPosition(const std::string& id, float x, float y, float z, bool islocal);
    void SetAnchoredPosition(const std::string& id, float x, float y);
    void SetScale(const std::string& id, float x, float y, float z);
    void SetMeshText(const std::string& id, const std::string& txt);

    // Items come from the pool of GameObjectManager and go back to it.
    UIBase& CreateItem(const std::string& itemName, const std::string& prantName,
                       bool isActive = true);
    UIBase& CreateItem(SceneObject& itemObj, SceneObject& parent, bool isActive = true);
    // An item of another element is left alone.
    void DestroyItem(UIBase& item, bool isActive = true);
    void DestroyItem(UIBase& item, float t);
    void CleanItem(bool isActive = true);

    // An item by its name, or any object by a path such as "List[0].Row[2].Icon[0]", which starts
    // at a named child and counts from 0. These throw MissingKeyError.
    SceneObject& GetItem(const std::string& itemName);
    // Counts from 1.
    UIBase& GetItemByIndex(const std::string& itemName, int index);
    UIBase& GetItemByKey(const std::string& uiEventKey);
    bool GetItemIsExist(const std::string& itemName) const { return FindItem(itemName, 0); }

    // Guide mode lifts objects above the rest of the UI, for a tutorial.
    void SetGuideMode(SceneObject& go, int order = 1) { _guide.Lift(go, order); }
    void SetGuideMode(const std::string& objName, int order = 1);
    void SetItemGuideMode(const std::string& itemName, int order = 1);
    void SetItemGuideModeByIndex(const std::string& itemName, int index, int order = 1);
    void SetSelfGuideMode(int order = 1) { SetGuideMode(object(), order); }
    void CancelGuideModel(Ref<SceneObject> go) { _guide.Lower(go); }
    // In the items too.
    void ClearGuideModel();

protected:
    // An override must call it.
    void Destroyed() override { RemoveListeners(); }

private:
    Ref<SceneObject> Lookup(const std::string& name);
    template <class T>
    T& GetPart(const std::string& name, const char* getter);
    [[noreturn]] void ThrowPartMissing(const std::string& name, const char* getter);
    void RemoveListeners();

    UIBase& AdoptItem(SceneObject& itemObject, const std::string& itemName);
    bool ReleaseItem(UIBase& item);
    UIBase* FindItem(const std::string& itemName, int index) const;
    SceneObject* FindByPath(const std::string& path);
    [[noreturn]] void ThrowItemMissing(const std::string& itemName, const char* getter = "GetItem");

    int m_UIID = -1;
    std::optional<std::string> m_UIName;
    std::map<std::string, Ref<SceneObject>> m_objects;
    bool _hasObjectTable = false;
    std::map<std::pair<std::type_index, std::string>, Ref<Component>> _parts;
    std::vector<EnumKey> m_EventNames;  // never filled
    std::vector<EventHandRegisterInfo> m_EventListeners;
    std::vector<Ref<UIBase>> m_ChildList;
    int m_childUIIndex = 0;
    GuideMode _guide;

    DESCRIBE(UIBase, Component, m_objectList)
};

}  // namespace tamberlode
