/*
 * Scrolls the first child by shifting its rectangle in Arrange; its Transform is never touched.
 * The position is held in two parts, `scroll` within the range and _overshoot past an end. During
 * a drag the pointer events set both and Update only measures the speed; after it Update carries
 * the fling on and lets the overshoot spring back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/errors.h"
#include "engine/scene/clock.h"
#include "engine/ui/placement.h"

namespace tamberlode {
namespace {

constexpr float kWheelStep = 60;
constexpr float kGivePastEnd = 0.35f;  // of the pointer's movement

// Design pixels a second.
constexpr float kRestingSpeed = 10;
constexpr float kFlyingSpeed = 120;

// Rates of exponential decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 16;
constexpr float kForgetting = 30;  // of earlier movement, when the speed of a drag is judged

constexpr float kSettledOvershoot = 0.25f;

// The share that is left after this frame. Being exponential, it comes to the same over two short
// frames as over one of twice the length.
float Decay(float rate) {
    return std::exp(-rate * clock::unscaledDeltaTime());
}

}  // namespace

float ScrollView::range() const {
    if (!content()) return 0;
    return std::max(Along(axis, content()->rect().size() - RectOf(object()).size()), 0.0f);
}

Rect ScrollView::Arrange(const RectTransform& child, Rect place, const Rect& own) const {
    if (&child != content()) return place;
    // The same limit as range(), taken from the rectangles at hand: range() asks for the content's
    // rectangle, which would lead back here.
    const float end = std::max(Along(axis, place.size() - own.size()), 0.0f);
    const float moved = std::clamp(scroll, 0.0f, end) + _overshoot;
    if (axis == Axis::Horizontal) {
        place.x = own.x - moved;
    } else {
        // At scroll 0 the top edges meet, and a greater scroll moves the content up.
        place.y = own.max().y - place.height + moved;
    }
    return place;
}

bool ScrollView::dragsAtOnce() const {
    return std::abs(_velocity) > kFlyingSpeed;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Moves nothing, but brings a `scroll` set from outside into the range before the grip is
    // taken from it.
    ScrollBy(0);
    _dragging = true;
    _velocity = 0;
    _lastScroll = scroll;
    // OnDrag multiplies by the give, so it is divided out here, and content caught while springing
    // back does not jump: an overshoot of 35 counts as 100 past the end.
    _grip = scroll + _overshoot / kGivePastEnd - PointerAlong(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grip + PointerAlong(event);
    scroll = std::clamp(wanted, 0.0f, range());
    _overshoot = (wanted - scroll) * kGivePastEnd;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    _velocity = 0;
    ScrollBy(-event.wheel * kWheelStep);
}

void ScrollView::Validate() const {
    if (!content()) throw NoneError("a scroll view needs a first child with a RectTransform");
}

void ScrollView::Update() {
    const float seconds = clock::unscaledDeltaTime();
    if (_dragging) {
        // A frame without duration has no speed and would divide by zero.
        if (seconds <= 0) return;
        const float speed = (scroll - std::exchange(_lastScroll, scroll)) / seconds;
        // A running average: in a frame of 1/30 s the earlier speed keeps e^-1, about 37%, of the
        // weight.
        _velocity = Lerp(speed, _velocity, Decay(kForgetting));
        return;
    }
    if (_velocity != 0) {
        // ScrollBy comes first, so the content still moves in the frame that ends the fling.
        const bool goesOn = ScrollBy(_velocity * seconds) && std::abs(_velocity) > kRestingSpeed;
        _velocity = goesOn ? _velocity * Decay(kFriction) : 0;
    }
    if (_overshoot != 0) {
        // Decay alone would never reach 0, so a small remainder is dropped.
        _overshoot = std::abs(_overshoot) > kSettledOvershoot ? _overshoot * Decay(kSpring) : 0;
    }
}

bool ScrollView::ScrollBy(float distance) {
    const float end = range();
    const float wanted = std::clamp(scroll, 0.0f, end) + distance;
    scroll = std::clamp(wanted, 0.0f, end);
    return scroll == wanted;
}

const RectTransform* ScrollView::content() const {
    const SceneObject::List& children = object().children();
    return children.empty() ? nullptr : children.front()->GetComponent<RectTransform>();
}

// The signs make `scroll` grow when the pointer moves left or up. The view's own space is used
// because it does not move with the content.
float ScrollView::PointerAlong(const PointerEvent& event) const {
    const Vector2 point = ScreenToLocal(object(), event.position).value_or(Vector2{});
    return axis == Axis::Horizontal ? -point.x : point.y;
}

}  // namespace tamberlode
