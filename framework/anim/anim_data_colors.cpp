// What a record of a colour or alpha type paints.
#include "engine/ui/canvas_group.h"
#include "framework/anim/anim_data.h"

namespace tamberlode {
namespace {

// The inactive flag counts only along with children. Without children the result has at most one
// entry, and is empty if the object lacks the component.
template <class T>
std::vector<Ref<T>> Collect(SceneObject& object, bool children, bool inactive = false) {
    if (children) {
        const std::vector<T*> found = object.GetComponentsInChildren<T>(inactive);
        return {found.begin(), found.end()};
    }
    if (T* own = object.GetComponent<T>()) return {own};
    return {};
}

}  // namespace

// Visits the colour of each target that is still there, with the target's place in m_oldColor.
template <class Visitor>
void AnimData::ForEachColor(Visitor visit) {
    std::size_t place = 0;
    const auto walk = [&](const auto& targets) {
        for (const auto& target : targets) {
            if (target) visit(target->color, place);
            // A target that has gone still takes up its place, so those after it keep theirs: with
            // the second of three gone, the third is visited with place 2.
            ++place;
        }
    };
    // Places run on through the four lists in this order, which m_oldColor relies on.
    walk(m_animObjectList_Image);
    walk(m_animObjectList_Text);
    walk(m_animObjectList_Sprite);
    walk(m_animObjectList_TextMeshList);
}

void AnimData::CollectRenderers(SceneObject& object) {
    m_animObjectList_Sprite = Collect<SpriteRenderer>(object, m_isChild);
    if (m_animType == AnimType::Color) return ApplyColor(m_fromColor);
    m_animObjectList_TextMeshList = Collect<TextMesh>(object, m_isChild);
    BeginFade();
}

void AnimData::CollectGraphics(SceneObject& object) {
    const bool fades = m_animType == AnimType::VORN_Alpha;
    m_animObjectList_Image = Collect<Image>(object, m_isChild, fades);
    m_animObjectList_Text = Collect<Text>(object, m_isChild, fades);
    if (m_isChild) {
        // Masks must be out before BeginFade, since erasing an image later would shift the places
        // of all targets after it.
        std::erase_if(m_animObjectList_Image,
                      [](const Ref<Image>& image) { return image->GetComponent<Mask>(); });
    }
    if (!fades) return ApplyColor(m_fromColor);
    BeginFade();
}

// Needs freshly filled lists: push_back matches the places of ForEachColor while no target is
// missing.
void AnimData::BeginFade() {
    m_oldColor.clear();
    ForEachColor([&](const Color& color, std::size_t) { m_oldColor.push_back(color); });
    ApplyAlpha(m_fromFloat);
}

void AnimData::ApplyColor(Color value) {
    ForEachColor([&](Color& color, std::size_t) { color = value; });
}

void AnimData::ApplyAlpha(float alpha) {
    // Starting from the saved colour keeps repeated steps from building on each other.
    ForEachColor(
        [&](Color& color, std::size_t place) { color = m_oldColor.at(place).WithAlpha(alpha); });
}

}  // namespace tamberlode
