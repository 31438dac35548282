// UIBase's getters and setters for the components of its named children.
#include "engine/render/renderers.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/locale/language_manager.h"
#include "framework/ui/ui_base.h"

namespace tamberlode {

// Finds a component of a named child and remembers it by type and name. The type is part of the
// key, so an entry holds only what GetComponent gave for that same T, which is what makes the
// static_cast at the end valid.
template <class T>
T& UIBase::GetPart(const std::string& name, const char* getter) {
    // Comes before the cache is touched: an unknown name throws here and leaves no entry behind.
    const SceneObject& child = GetGameObject(name);
    // A reference into the map, so the assignment below fills the cache itself. After a miss the
    // entry stays empty and the next call searches again, which finds a component added in the
    // meantime.
    Ref<Component>& part = _parts[{typeid(T), name}];
    if (!part) part = child.GetComponent<T>();
    if (!part) ThrowPartMissing(name, getter);
    return static_cast<T&>(*part);
}

// For a window "Shop" whose child "Title" has no Text, the message reads "Shop GetText ->Title<-
// is Null !".
void UIBase::ThrowPartMissing(const std::string& name, const char* getter) {
    throw NoneError(Format("{0} {1} ->{2}<- is Null !", UIName(), getter, name));
}

RectTransform& UIBase::GetRectTransform(const std::string& name) {
    // Here __func__ is the getter's own name, so the error tells which getter was called. The
    // getters below do the same, and a setter's failure therefore names the getter it went
    // through.
    return GetPart<RectTransform>(name, __func__);
}

UIBase& UIBase::GetUIBase(const std::string& name) {
    return GetPart<UIBase>(name, __func__);
}

Image& UIBase::GetImage(const std::string& name) {
    return GetPart<Image>(name, __func__);
}

TextMesh& UIBase::GetTextMesh(const std::string& name) {
    return GetPart<TextMesh>(name, __func__);
}

Text& UIBase::GetText(const std::string& name) {
    return GetPart<Text>(name, __func__);
}

Toggle& UIBase::GetToggle(const std::string& name) {
    return GetPart<Toggle>(name, __func__);
}

Button& UIBase::GetButton(const std::string& name) {
    return GetPart<Button>(name, __func__);
}

InputField& UIBase::GetInputField(const std::string& name) {
    return GetPart<InputField>(name, __func__);
}

ScrollView& UIBase::GetScrollRect(const std::string& name) {
    return GetPart<ScrollView>(name, __func__);
}

RawImage& UIBase::GetRawImage(const std::string& name) {
    return GetPart<RawImage>(name, __func__);
}

Slider& UIBase::GetSlider(const std::string& name) {
    return GetPart<Slider>(name, __func__);
}

Canvas& UIBase::GetCanvas(const std::string& name) {
    return GetPart<Canvas>(name, __func__);
}

std::shared_ptr<Sprite> UIBase::GetSprite(const std::string& name) {
    const Image& image = GetPart<Image>(name, __func__);
    // An Image without a sprite counts as a missing part, so the pointer returned is never null.
    if (!image.sprite) ThrowPartMissing(name, __func__);
    return image.sprite;
}

void UIBase::SetText(const std::string& id, const std::string& content) {
    GetText(id).text = ReplaceAll(content, "\\n", "\n");
}

void UIBase::SetTextColor(const std::string& id, Color color) {
    GetText(id).color = color;
}

void UIBase::SetImageColor(const std::string& id, Color color) {
    GetImage(id).color = color;
}

void UIBase::SetImageAlpha(const std::string& id, float alpha) {
    // Only the alpha changes; the red, green and blue of the image stay as they are.
    GetImage(id).color.a = alpha;
}

void UIBase::SetInputText(const std::string& id, const std::string& content) {
    GetInputField(id).text = content;
}

void UIBase::SetTextByLangeage(const std::string& textID, const std::string& contentID,
                               const Args& objs) {
    SetTextByLangeage(textID, LanguageManager::c_defaultModuleKey, contentID, objs);
}

void UIBase::SetTextByLangeage(const std::string& textID, const std::string& moduleName,
                               const std::string& contentID, const Args& objs) {
    // The content is set as GetContent returns it; the line break replacement of SetText is not
    // applied here.
    GetText(textID).text = LanguageManager::GetContent(moduleName, contentID, objs);
}

void UIBase::SetSlider(const std::string& id, float value) {
    GetSlider(id).value = value;
}

void UIBase::SetActive(const std::string& id, bool isShow) {
    // Acts on the object itself, so the child needs no particular component, unlike with most
    // setters here.
    GetGameObject(id).SetActive(isShow);
}

void UIBase::SetEnabeled(const std::string& id, bool enable) {
    // Switches the Button component itself, while SetButtonInteractable leaves it enabled and
    // changes only its flag.
    GetButton(id).SetEnabled(enable);
}

void UIBase::SetButtonInteractable(const std::string& id, bool enable) {
    GetButton(id).interactable = enable;
}

void UIBase::SetWidth(const std::string& id, float width, float height) {
    GetRectTransform(id).size = {width, height};
}

void UIBase::SetRectWidth(const std::string& id, float value, float height) {
    // A stretched child's size is the difference from its parent's. A value of 20 gives a width of
    // -40, so in a parent 300 wide the child is 260 wide.
    SetWidth(id, -2 * value, height);
}

void UIBase::SetPosition(const std::string& id, float x, float y, float z, bool islocal) {
    // The child must have a RectTransform, or the getter throws, although the position is then set
    // on its Transform.
    Transform& place = GetRectTransform(id).transform();
    if (islocal) {
        place.SetLocalPosition({x, y, z});
    } else {
        place.SetPosition({x, y, z});
    }
}

void UIBase::SetAnchoredPosition(const std::string& id, float x, float y) {
    GetRectTransform(id).SetAnchoredPosition({x, y});
}

void UIBase::SetScale(const std::string& id, float x, float y, float z) {
    // Needs no RectTransform, unlike SetPosition, and replaces all three factors at once.
    GetGameObject(id).transform().localScale = {x, y, z};
}

void UIBase::SetMeshText(const std::string& id, const std::string& txt) {
    // Works on a TextMesh, where SetText works on a Text; neither falls back on the other kind,
    // and the text is set without replacing line breaks.
    GetTextMesh(id).text = txt;
}

}  // namespace tamberlode
