/*
 * Passes requests on to the owning object, the world and the routines; except for SetEnabled and
 * StopAllRoutines, these methods need an owner.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tamberlode {

Transform& Component::transform() const {
    return _object->transform();
}

const std::string& Component::name() const {
    return _object->name;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Without an object, only the flag changes.
    if (_object) World::instance().Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_object->isActive()) return routines::Start(*this, std::move(routine));
    log::Error("No routine can start on the inactive object " + name());
    return {};
}

void Component::StopAllRoutines() {
    routines::StopAll(*this);
}

}  // namespace tamberlode
