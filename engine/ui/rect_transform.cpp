/*
 * Works out rectangles on demand, each from that of its parent. RectOf climbs to the screen root
 * canvas, or to an object without a parent, and PlaceIn turns each parent's rectangle into the
 * child's on the way back. PlaceIn narrows the parent's area, applies anchors and size, lets the
 * object's own Layout fit the size, and last lets the parent's Layout move the result. Because
 * layouts are called in the middle of this, one that asked for a rectangle could send the
 * recursion round without end.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace tamberlode {
namespace {

struct NamedAnchors {
    std::string_view name;
    Anchors anchors;
};

constexpr Anchors At(float x, float y) {
    return {{x, y}, {x, y}};
}

constexpr NamedAnchors kNamedAnchors[] = {
    {"TopLeft", At(0, 1)},
    {"Top", At(0.5f, 1)},
    {"TopRight", At(1, 1)},
    {"Left", At(0, 0.5f)},
    {"Center", At(0.5f, 0.5f)},
    {"Right", At(1, 0.5f)},
    {"BottomLeft", At(0, 0)},
    {"Bottom", At(0.5f, 0)},
    {"BottomRight", At(1, 0)},
    {"TopRow", {{0, 1}, {1, 1}}},
    {"MiddleRow", {{0, 0.5f}, {1, 0.5f}}},
    {"BottomRow", {{0, 0}, {1, 0}}},
    {"LeftColumn", {{0, 0}, {0, 1}}},
    {"MiddleColumn", {{0.5f, 0}, {0.5f, 1}}},
    {"RightColumn", {{1, 0}, {1, 1}}},
    {"Fill", kFillParent},
};

// A rectangle whose origin is the pivot: size (100, 40) with pivot (0.5, 0) gives x -50, y 0. A
// negative size gives a width or height of 0, though the corner still follows the size given.
Rect AroundPivot(Vector2 size, Vector2 pivot) {
    const Vector2 corner = -size * pivot;
    return {corner.x, corner.y, std::max(size.x, 0.0f), std::max(size.y, 0.0f)};
}

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.x + by.x, rect.y + by.y, rect.width, rect.height};
}

Rect ParentRectOf(const SceneObject& object) {
    return object.parent() ? RectOf(*object.parent()) : Rect{};
}

// Scale is left out, so that a window that pops in does not change its shape meanwhile.
Rect SafeAreaIn(const SceneObject& object, const Canvas& root) {
    // The safe area counts from the lower left of the screen, while a screen root has its origin
    // in the centre; the division below then turns it into design pixels.
    const Rect safe = Moved(screen::safeArea(), -screen::size() / 2);
    const float scale = Canvas::screenScale();
    Rect area = Rect::Between(safe.min() / scale, safe.max() / scale);
    // Goes from the root's space into the object's by taking off each position between them. The
    // root must be the object itself or lie above it, since the walk stops only there.
    for (const SceneObject* above = &object; above != &root.object(); above = above->parent()) {
        area = Moved(area, -above->transform().localPosition().xy());
    }
    return area;
}

}  // namespace

Anchors Anchors::FromText(std::string_view name) {
    for (const NamedAnchors& named : kNamedAnchors) {
        if (named.name == name) return named.anchors;
    }
    throw ParseError(Format("no anchors are named \"{0}\"", name));
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    transform().offset = Vector3::From(position, transform().offset.z);
}

Rect RectTransform::rect() const {
    return RectOf(object());
}

Vector2 RectTransform::AnchorPoint() const {
    return PlaceIn(ParentRectOf(object())).anchorPoint;
}

RectTransform::Placement RectTransform::PlaceIn(const Rect& parentRect) const {
    const Rect area = AreaIn(parentRect);
    // Stretching anchors make a span that `size` adds to: in an area 200 wide, anchors from 0 to 1
    // and a size of -20 give a width of 180.
    const Vector2 span = area.size() * (anchors.max - anchors.min);
    const Vector2 anchorPoint = area.min() + area.size() * anchors.min + span * pivot;
    const Rect own = AroundPivot(Fitted(span + size), pivot);

    const Layout* arranger =
        object().parent() ? object().parent()->GetComponent<Layout>() : nullptr;
    if (!arranger) return {anchorPoint, own};
    // Arrange works in the parent's space, so the rectangle is moved there from the pivot's.
    const Rect place =
        arranger->Arrange(*this, Moved(own, anchorPoint + anchoredPosition()), parentRect);
    // The way back: the anchor point is chosen so that adding the position again puts the pivot
    // where the layout wants it. For x 10, width 100, pivot 0.5 and position 5 it is 55, and the
    // pivot lies at 60.
    return {place.min() + place.size() * pivot - anchoredPosition(),
            AroundPivot(place.size(), pivot)};
}

Vector2 RectTransform::Fitted(Vector2 wanted) const {
    const Layout* layout = GetComponent<Layout>();
    return layout ? layout->Fit(wanted) : wanted;
}

Rect RectTransform::AreaIn(const Rect& parentRect) const {
    Rect area = parentRect;
    if (const SceneObject* parent = object().parent(); safeArea && parent) {
        const Canvas* root = Canvas::RootOf(*parent);
        if (root && root->isOverlay()) area = area.Intersection(SafeAreaIn(*parent, *root));
    }
    // The column keeps the centre of the area: 1000 wide about 0 with a maxWidth of 600 becomes
    // -300 to 300. Margins come off afterwards, so they narrow the column itself.
    if (maxWidth > 0 && area.width > maxWidth) {
        area = {area.center().x - maxWidth / 2, area.y, maxWidth, area.height};
    }
    return Rect::Between(area.min() + Vector2{margins.left, margins.bottom},
                         area.max() - Vector2{margins.right, margins.top});
}

Rect RectOf(const SceneObject& object) {
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isScreenRoot()) {
        // At a screen scale of 1.5, 1920 by 1080 becomes 1280 by 720 with its lower left corner at
        // (-640, -360).
        return AroundPivot(screen::size() / Canvas::screenScale(), {0.5f, 0.5f});
    }
    const Rect parentRect = ParentRectOf(object);
    const auto* own = object.GetComponent<RectTransform>();
    return own ? own->PlaceIn(parentRect).rect : parentRect;
}

}  // namespace tamberlode
