// Hands the pointer events of its object to callbacks. It takes only the gestures that it has
// entries for.
#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/ui/control.h"

namespace tamberlode {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger final : public Control {
public:
    using Type = EventTriggerType;

    struct Entry {
        Type type = Type::PointerClick;
        Callback<void(const PointerEvent&)> callback;
    };

    std::vector<Entry> entries;

    bool Takes(Gesture gesture) const override;
    void OnPointerDown(const PointerEvent& event) override { Raise(Type::PointerDown, event); }
    void OnPointerUp(const PointerEvent& event) override { Raise(Type::PointerUp, event); }
    void OnPointerClick(const PointerEvent& event) override { Raise(Type::PointerClick, event); }
    void OnBeginDrag(const PointerEvent& event) override { Raise(Type::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Raise(Type::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Raise(Type::EndDrag, event); }

private:
    void Raise(Type type, const PointerEvent& event) const;

    DESCRIBE(EventTrigger, Control)
};

}  // namespace tamberlode
