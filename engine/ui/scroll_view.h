// A window onto a content that is longer than it: dragged, flung, or turned with the wheel.
//
//     List:
//       RectTransform: {anchors: Fill, margins: [24, 96, 24, 30]}
//       ScrollView:
//       children:
//         Content:
//           RectTransform: {anchors: Fill}
//           ListLayout: {spacing: 10}
//
// The content is its first child, which starts at the view's top or left edge whatever its anchors
// are. Everything below the view is clipped, as by a Mask.
#pragma once

#include "engine/ui/control.h"
#include "engine/ui/layout.h"

namespace tamberlode {

class ScrollView final : public Control, public Layout {
public:
    Axis axis = Axis::Vertical;
    // How far the content has moved, in design pixels. Beyond either end it counts as that end.
    float scroll = 0;

    // The greatest scroll: 0 when all of the content fits.
    float range() const;

    Rect Arrange(const RectTransform& child, Rect place, const Rect& own) const override;

    bool Takes(Gesture gesture) const override { return gesture != Gesture::Press; }
    // A finger that catches a flying list presses nothing in it.
    bool dragsAtOnce() const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void Validate() const override;

protected:
    void Update() override;

private:
    // Answers false when an end was in the way.
    bool ScrollBy(float distance);
    const RectTransform* content() const;
    float PointerAlong(const PointerEvent& event) const;

    bool _dragging = false;
    float _lastScroll = 0;
    float _grip = 0;       // the scroll less the pointer's place, constant during a drag
    float _velocity = 0;   // design pixels a second
    float _overshoot = 0;  // how far the content is pulled past an end

    DESCRIBE(ScrollView, Control, axis, scroll)
};

}  // namespace tamberlode
