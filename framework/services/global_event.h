// The process-wide event bus. A key is a value of any enumeration, or a text.
//
// What a handler throws is logged as an error. It ends the other permanent handlers of an
// enumeration key for that dispatch; all other handlers are guarded one by one. A handler with an
// owner ends with it. Handlers may add, remove and dispatch while they run.
#pragma once

#include <cstdint>
#include <string>
#include <typeindex>

#include "engine/core/callback.h"
#include "engine/core/value.h"

namespace tamberlode {

using EventHandle = Callback<void(const Args& args)>;

// The same number in two enumerations makes two keys.
class EnumKey {
public:
    template <DescribedEnum Enum>
    EnumKey(Enum value)
        : _type(typeid(Enum)), _value(static_cast<std::int64_t>(value)), _name(EnumName(value)) {}

    const std::string& name() const { return _name; }

    bool operator<(const EnumKey& other) const {
        return _type == other._type ? _value < other._value : _type < other._type;
    }

private:
    std::type_index _type;
    std::int64_t _value;
    std::string _name;
};

class GlobalEvent {
public:
    // A handler that is there already is refused with a warning, except that a permanent handler
    // of an enumeration key may be added, and then runs, any number of times.
    static void AddEvent(const EnumKey& type, const EventHandle& handle, bool isUseOnce = false);
    static void AddEvent(const std::string& eventKey, const EventHandle& handle,
                         bool isUseOnce = false);

    // One registration of each kind.
    static void RemoveEvent(const EnumKey& type, const EventHandle& handle);
    static void RemoveEvent(const std::string& eventKey, const EventHandle& handle);

    static void RemoveEvent(const EnumKey& type);
    static void RemoveEvent(const std::string& eventKey);
    static void RemoveAllEvent();

    // The permanent handlers, then the use-once ones, which are dropped.
    static void DispatchEvent(const EnumKey& type, const Args& args = {});
    static void DispatchEvent(const std::string& eventKey, const Args& args = {});
};

// One registration, kept in order to undo it.
struct EventHandRegisterInfo {
    EnumKey m_EventKey;
    EventHandle m_hande;

    void RemoveListener() const { GlobalEvent::RemoveEvent(m_EventKey, m_hande); }
};

}  // namespace tamberlode
