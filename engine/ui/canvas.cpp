/*
 * Draws a canvas by walking its object tree, carrying placement, tint and alpha down from parent
 * to child. Each canvas that stands alone starts such a walk, and a nested one is painted in the
 * walk of the canvas above. The walk passes over a child that is inactive, or whose own canvas is
 * off or overrides the sorting. The outermost canvas decides whether the drawing is an overlay or
 * is seen from one side only.
 */
#include "engine/ui/canvas.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/render/painter.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"

namespace tamberlode {
namespace {

constexpr std::pair<std::string_view, int> kSortingLayers[] = {{"Default", 0}, {"Guide", 100}};

float AlphaOf(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    return group && group->isRunning() ? Clamp01(group->alpha) : 1;
}

class CanvasPainter {
public:
    CanvasPainter(Painter& painter, bool oneSided) : _painter(painter), _oneSided(oneSided) {}

    void Paint(const SceneObject& object, UiPlace place, Color tint) const {
        tint.a *= AlphaOf(object);
        if (tint.a <= 0) return;

        // ownTint colours this object's graphic, while tint goes on to the children. They part
        // when a disabledSprite is set: the graphic then goes without the disabled tint, though
        // the children still take it.
        Color ownTint = tint;
        if (const auto* widget = object.GetComponent<Widget>()) {
            if (!widget->interactable) {
                tint = tint * widget->disabledTint;
                if (!widget->disabledSprite) ownTint = tint;
            } else if (widget->isPressed()) {
                ownTint = tint = tint * widget->pressedTint;
                // The sink goes into the matrix that the children's places are built on, so they
                // move with the graphic.
                place.matrix = place.matrix * Matrix::Place(kUp * -widget->sink, {}, {1, 1, 1});
            }
        }
        if (auto* graphic = object.GetComponent<Graphic>(); graphic && graphic->isRunning()) {
            _painter.Place(place.matrix);
            // Painted clear rather than passed over, so that its text is set before it turns round.
            if (_oneSided && _painter.facesAway()) ownTint.a = 0;
            graphic->Paint(_painter, place.rect, ownTint);
        }
        if (!object.children().empty()) PaintChildren(object, place, tint);
    }

private:
    void PaintChildren(const SceneObject& object, const UiPlace& place, Color tint) const {
        // Saved here and put back at the end, so that a mask acts on its own children and not on
        // the siblings painted afterwards.
        const Rect clip = _painter.clip();
        if (IsMasking(object)) {
            _painter.Place(place.matrix);
            _painter.ClipTo(place.rect);
        }
        for (const auto& child : object.children()) {
            if (IsOnParentsCanvas(*child)) Paint(*child, place.Below(*child), tint);
        }
        _painter.SetClip(clip);
    }

    Painter& _painter;
    bool _oneSided;
};

}  // namespace

float Canvas::screenScale() {
    // The smaller ratio makes the whole design fit: a screen of 1080 x 2400 gives min(2, 2.5) = 2.
    return std::min(screen::size().x / kDesignSize.x, screen::size().y / kDesignSize.y);
}

const Canvas* Canvas::RootOf(const SceneObject& object) {
    // The recursion asks the parents first, so the topmost canvas wins over nearer ones.
    const Canvas* above = object.parent() ? RootOf(*object.parent()) : nullptr;
    return above ? above : object.GetComponent<Canvas>();
}

bool Canvas::standsAlone() const {
    return overrideSorting || RootOf(object()) == this;
}

bool Canvas::isScreenRoot() const {
    return space == CanvasSpace::Screen && RootOf(object()) == this;
}

std::string Canvas::sortingLayerName() const {
    for (const auto& [layerName, layer] : kSortingLayers) {
        if (layer == sortingLayer) return std::string(layerName);
    }
    return ToText(sortingLayer);
}

void Canvas::SetSortingLayerName(std::string_view layerName) {
    // A known name takes precedence over a number: "Guide" gives 100, "7" gives 7, and "Top"
    // throws.
    std::optional<int> found = TryParseInt(layerName);
    for (const auto& [known, layer] : kSortingLayers) {
        if (known == layerName) found = layer;
    }
    if (!found) throw MissingKeyError(Format("No sorting layer is named \"{0}\"", layerName));
    sortingLayer = *found;
}

bool Canvas::isOverlay() const {
    return RootOf(object())->space == CanvasSpace::Screen;
}

void Canvas::Paint(Painter& painter) {
    if (!standsAlone()) return;
    float alpha = 1;
    // The walk begins at this object, so the groups above it have to be counted here. Its own
    // group is applied in CanvasPainter::Paint and would count twice if it were included.
    for (const SceneObject* above = object().parent(); above; above = above->parent()) {
        alpha *= AlphaOf(*above);
    }
    CanvasPainter(painter, !isOverlay())
        .Paint(object(), UiPlace::Of(object()), colors::kWhite.WithAlpha(alpha));
}

bool IsOnParentsCanvas(const SceneObject& object) {
    if (!object.isActive()) return false;
    const auto* own = object.GetComponent<Canvas>();
    return !own || (own->isRunning() && !own->overrideSorting);
}

}  // namespace tamberlode
