/*
 * Links controls to the current event system, which holds the gesture state. Being pressed is
 * compared by object, so all widgets on one object count as pressed together.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"

namespace tamberlode {

bool Control::isUsable() const {
    return isRunning() && interactable && GroupsAllow(object(), &CanvasGroup::interactable);
}

void Control::Disabled() {
    if (EventSystem* events = EventSystem::current()) events->Forget(*this);
}

bool Widget::isPressed() const {
    const EventSystem* events = EventSystem::current();
    return events && events->pressed() == &object();
}

}  // namespace tamberlode
