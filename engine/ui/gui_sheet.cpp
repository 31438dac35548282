#include "engine/ui/gui_sheet.h"

#include "engine/render/painter.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"

namespace tamberlode {
namespace {

constexpr float kPixelsPerNotch = 48;

Rect OnScreen(const Rect& rect) {
    return {rect.x, screen::size().y - rect.max().y, rect.width, rect.height};
}

void PaintMark(Painter& painter, const GuiSheet::Mark& mark) {
    const Rect rect{0, -mark.rect.height, mark.rect.width, mark.rect.height};
    painter.SetClip(OnScreen(mark.clip));
    painter.Place(Matrix::Place(Vector3::From(screen::FlipY(mark.rect.min())), {}, {1, 1, 1}));
    switch (mark.kind) {
        case GuiSheet::MarkKind::Fill: return painter.FillRect(rect, mark.color);
        case GuiSheet::MarkKind::Picture:
            return painter.DrawTexture(*mark.texture, rect, mark.color);
        case GuiSheet::MarkKind::Words: return painter.DrawText(mark.words, mark.color);
    }
}

}  // namespace

void GuiSheet::BeginFrame() {
    _markCount = 0;
    _touches.landed = _touches.clicked = _touches.scrolled = std::nullopt;
    if (_touches.held) Follow(input::FindPointer(_pointer));
    for (const Touch& pointer : input::pointers()) {
        if (pointer.phase != TouchPhase::Began || _touches.held) continue;
        _pointer = pointer.finger;
        _touches.landed = _touches.held = _touches.focused = SpotAt(pointer.position);
    }
    if (input::wheel() != 0) {
        _touches.scrolled = SpotAt(input::mousePosition());
        _touches.scroll = -input::wheel() * kPixelsPerNotch;
    }
}

void GuiSheet::Follow(const Touch* pointer) {
    if (!pointer || pointer->phase == TouchPhase::Canceled) return _touches.held.reset();
    _touches.scrolled = _touches.held;
    _touches.scroll = pointer->delta.y;
    if (pointer->phase != TouchPhase::Ended) return;
    if (SpotAt(pointer->position) == _touches.held) _touches.clicked = _touches.held;
    _touches.held.reset();
}

void GuiSheet::EndFrame() {
    _marks.resize(_markCount);
    _spots.swap(_newSpots);
    _newSpots.clear();
}

GuiSheet::Mark& GuiSheet::AddMark() {
    if (_markCount == _marks.size()) _marks.emplace_back();
    return _marks[_markCount++];
}

std::optional<GuiSheet::SpotId> GuiSheet::SpotAt(Vector2 screenPosition) const {
    const Vector2 point = screen::FlipY(screenPosition);
    const Spot* front = nullptr;
    for (const Spot& spot : _spots) {
        if (spot.rect.Contains(point) && (!front || spot.layer >= front->layer)) front = &spot;
    }
    return front ? std::optional(front->id) : std::nullopt;
}

void GuiSheet::Paint(Painter& painter) {
    _paintingOrder.clear();
    for (std::size_t i = 0; i < _markCount; ++i) {
        const Rect seen = _marks[i].rect.Intersection(_marks[i].clip);
        if (seen.width > 0 && seen.height > 0) _paintingOrder.emplace_back(_marks[i].layer, i);
    }
    std::sort(_paintingOrder.begin(), _paintingOrder.end());

    const Rect clip = painter.clip();
    for (const auto& [layer, index] : _paintingOrder) PaintMark(painter, _marks[index]);
    painter.SetClip(clip);
}

}  // namespace tamberlode
