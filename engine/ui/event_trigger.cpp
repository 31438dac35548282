#include "engine/ui/event_trigger.h"

namespace tamberlode {

bool EventTrigger::Takes(Gesture gesture) const {
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return gesture == (entry.type < Type::BeginDrag ? Gesture::Press : Gesture::Drag);
    });
}

// By index and on a copy, since a callback may change the entries.
void EventTrigger::Raise(Type type, const PointerEvent& event) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry entry = entries[i];
        if (entry.type == type) entry.callback(event);
    }
}

}  // namespace tamberlode
