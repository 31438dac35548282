// A value of any type, or none. Every kind of text is held as a std::string.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/text.h"

namespace tamberlode {

class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}

    template <class T>
    requires(!std::is_same_v<T, Value>) Value(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            Hold(std::string(std::move(value)));
        } else {
            Hold(std::move(value));
        }
    }

    bool isNone() const { return !_held.has_value(); }
    const std::type_info& type() const { return _held.type(); }

    // Null unless the value is exactly a T.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&_held);
    }

    // Throws CastError unless the value is exactly a T.
    template <class T>
    const T& As() const {
        if (const T* held = TryAs<T>()) return *held;
        ThrowCastError(typeid(T));
    }

    // Empty for none; the class's name for a value with no text form.
    std::string text() const { return isNone() ? std::string() : _print(_held); }

private:
    template <class T>
    void Hold(T value) {
        _held.emplace<T>(std::move(value));
        _print = [](const std::any& held) -> std::string {
            if constexpr (requires(const T& printable) { ToText(printable); }) {
                return ToText(*std::any_cast<T>(&held));
            } else {
                return ClassName(held.type());
            }
        };
    }

    [[noreturn]] void ThrowCastError(const std::type_info& wanted) const;

    std::any _held;
    std::string (*_print)(const std::any&) = nullptr;
};

// The argument array that callbacks carry.
using Args = std::vector<Value>;

}  // namespace tamberlode
