/*
 * Finds where UI objects appear by carrying a rectangle and a matrix from the canvas down the
 * tree. UiPlace::Of climbs through the parents until it meets a screen root canvas, and Below then
 * adds one object at a time on the way back. OnScreen appends the main camera's view for canvases
 * in the world, so PointAt and the two free functions at the end can work in screen positions
 * whatever the canvas. Nothing is kept between calls, so each one walks the chain of parents
 * again.
 */
#include "engine/ui/placement.h"

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace tamberlode {
namespace {

constexpr float kLeastArea = 1e-9f;

// Puts the origin at the middle of the screen: on a screen of 1920 by 1080 with a scale of 2, the
// point (10, 0) lands on (980, 540).
Matrix AboutScreenCentre(Vector2 scale) {
    return Matrix::Place(Vector3::From(screen::size() / 2), {}, Vector3::From(scale, 1));
}

}  // namespace

UiPlace UiPlace::Of(const SceneObject& object) {
    // The climb ends here, so neither the transform of a screen root nor anything above it has a
    // say.
    if (const auto* canvas = object.GetComponent<Canvas>(); canvas && canvas->isScreenRoot()) {
        return {RectOf(object), AboutScreenCentre(Vector2{1, 1} * Canvas::screenScale())};
    }
    return (object.parent() ? Of(*object.parent()) : UiPlace{}).Below(object);
}

std::optional<UiPlace> UiPlace::OnScreen(const SceneObject& object) {
    const Canvas* root = Canvas::RootOf(object);
    if (!root) return std::nullopt;
    UiPlace place = Of(object);
    if (root->isOverlay()) return place;
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    // Applied from right to left: object to world, world to the camera's view, view to screen. The
    // view runs from -1 to 1, hence the scale of half the screen: -1 lands on 0 and 1 on the full
    // width.
    place.matrix = AboutScreenCentre(screen::size() / 2) * camera->viewProjection() * place.matrix;
    return place;
}

UiPlace UiPlace::Below(const SceneObject& child) const {
    const auto* own = child.GetComponent<RectTransform>();
    const auto placement = own ? own->PlaceIn(rect) : RectTransform::Placement{{}, rect};
    const Transform& transform = child.transform();
    return {placement.rect,
            matrix * Matrix::Place(transform.offset + Vector3::From(placement.anchorPoint),
                                   transform.localRotation, transform.localScale)};
}

// Solves Project({x, y, 0}) = screenPosition, which is linear in x and y under perspective too.
std::optional<UiPlace::Point> UiPlace::PointAt(Vector2 screenPosition) const {
    // One column of the equations after multiplying out the perspective divisor. The column for z,
    // at 8, is not needed because z is 0 in the plane.
    const auto column = [&](std::size_t first) {
        const auto& m = matrix.m;
        return Vector2{m[first], m[first + 1]} - screenPosition * m[first + 3];
    };
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const Vector2 alongX = column(0);
    const Vector2 alongY = column(4);
    const Vector2 wanted = -column(12);
    const float area = cross(alongX, alongY);
    // Written as a negation so that a NaN area is turned away too.
    if (!(std::abs(area) > kLeastArea)) return std::nullopt;
    // Cramer's rule. With alongX (2, 0), alongY (0, 2) and wanted (6, 4) the area is 4 and the
    // point (12, 8) / 4 = (3, 2).
    return Point{Vector2{cross(wanted, alongY), cross(alongX, wanted)} / area, area < 0};
}

std::optional<Rect> ScreenRectOf(const SceneObject& object) {
    const std::optional<UiPlace> place = UiPlace::OnScreen(object);
    if (!place) return std::nullopt;
    const Vector2 min = place->rect.min();
    const Vector2 max = place->rect.max();
    Vector2 low = place->matrix.Project(Vector3::From(min)).xy();
    Vector2 high = low;
    // Rotation or perspective can make any corner the outermost, so all four are looked at; the
    // first one has already set both bounds.
    for (const Vector2 corner : {Vector2{min.x, max.y}, Vector2{max.x, min.y}, max}) {
        const Vector3 seen = place->matrix.Project(Vector3::From(corner));
        low = {std::min(low.x, seen.x), std::min(low.y, seen.y)};
        high = {std::max(high.x, seen.x), std::max(high.y, seen.y)};
    }
    return Rect::Between(low, high);
}

std::optional<Vector2> ScreenToLocal(const SceneObject& object, Vector2 screenPosition) {
    const std::optional<UiPlace> place = UiPlace::OnScreen(object);
    const auto point = place ? place->PointAt(screenPosition) : std::nullopt;
    return point ? std::optional(point->local) : std::nullopt;
}

}  // namespace tamberlode
