#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/ui/control.h"
#include "engine/ui/rect_transform.h"

namespace tamberlode {
namespace {

Rect FitInside(const Rect& rect, Vector2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return rect;
    const Vector2 size = shape * std::min(rect.width / shape.x, rect.height / shape.y);
    return Rect::Between(rect.center() - size / 2, rect.center() + size / 2);
}

}  // namespace

const std::shared_ptr<Sprite>& Image::shownSprite() const {
    const auto* widget = GetComponent<Widget>();
    if (widget && !widget->interactable && widget->disabledSprite) return widget->disabledSprite;
    return overrideSprite ? overrideSprite : sprite;
}

void Image::SetNativeSize() {
    if (!shownSprite()) return;
    auto& own = Require<RectTransform>();
    own.anchors.max = own.anchors.min;
    own.size = shownSprite()->size;
}

void Image::Paint(Painter& painter, const Rect& rect, Color tint) {
    const Sprite* shown = shownSprite().get();
    if (!shown) return painter.FillRect(rect, color * tint);
    const Rect place = preserveAspect ? FitInside(rect, shown->size) : rect;
    if (shown->border == Sprite::Border{}) return painter.DrawSprite(*shown, place, color * tint);
    painter.DrawSliced(*shown, place, color * tint, borderScale);
}

void RawImage::Paint(Painter& painter, const Rect& rect, Color tint) {
    if (!texture) return painter.FillRect(rect, color * tint);
    Vector2 tiles{1, 1};
    if (tileSize.x > 0 && tileSize.y > 0)
        tiles = {rect.width / tileSize.x, rect.height / tileSize.y};
    const Vector2 middle{0.5f, 0.5f};
    painter.DrawTexture(*texture, rect, color * tint,
                        Rect::Between(middle - tiles / 2, middle + tiles / 2));
}

}  // namespace tamberlode
