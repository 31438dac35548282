// Object is the base of everything that can be pointed at from afar; Ref is how to point at it.
//
// Whoever does not own an object holds a Ref: a weak handle that reads as none once its target is
// gone, and throws when followed then. A bare pointer or reference to a scene object or component
// is good until the end of the frame and is never stored. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace tamberlode {

class Object;

namespace detail {

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // 0: never pointed at anything

    Object* Resolve() const;
    bool operator==(const Handle&) const = default;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

}  // namespace detail

class Object {
public:
    Object();
    // A copy is a new object: handles to the original do not follow it.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    // Unique over the whole run.
    std::int64_t id() const { return _id; }

    // The name of the object's real class, without namespaces.
    std::string className() const;

protected:
    // Ends every handle now, for an object whose memory must last a little longer.
    void Retire();

private:
    template <class>
    friend class Ref;

    detail::Handle _handle;
    std::int64_t _id;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) _handle = static_cast<const Object*>(target)->_handle;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(static_cast<T*>(&target)) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _handle(other._handle) {}

    // The target, or null.
    T* get() const { return static_cast<T*>(_handle.Resolve()); }
    explicit operator bool() const { return _handle.Resolve() != nullptr; }

    T& operator*() const {
        T* target = get();
        if (!target) detail::ThrowDeadRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    // True for a handle that had a target and lost it.
    bool expired() const { return _handle.generation != 0 && !*this; }

    // Handles that read as none are equal.
    bool operator==(const Ref& other) const { return _handle.Resolve() == other._handle.Resolve(); }

private:
    template <class>
    friend class Ref;

    detail::Handle _handle;
};

// A class's name without namespaces.
std::string ClassName(const std::type_info& type);

template <class T>
std::string ClassName() {
    return ClassName(typeid(T));
}

}  // namespace tamberlode
