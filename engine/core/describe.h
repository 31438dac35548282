// How a class or an enumeration tells the type registry (type.h) about itself.
//
//     class Door : public Component {
//     public:
//         float swingTime = 1;
//         void Knock(int times);
//
//         DESCRIBE(Door, Component, swingTime, Knock)
//     };
//
//     enum class Hinge { Left, Right };
//     DESCRIBE_ENUM(Hinge, Left, Right)
//
// DESCRIBE stands last in the class. It names the nearest described base (or void), then the
// fields that data may set and copies keep, and the methods that data may call. Private members
// may be listed. DESCRIBE_ENUM stands at namespace scope, for a nested enumeration too.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// clang-format off
#define DESCRIBE(Class, Base, ...)                                 \
public:                                                            \
    using DescribedClass = Class;                                  \
    using DescribedBase = Base;                                    \
    template <class Builder>                                       \
    static void DescribeMembers([[maybe_unused]] Builder& builder) { \
        TAMBERLODE_EACH(TAMBERLODE_MEMBER, __VA_ARGS__)            \
    }

#define DESCRIBE_ENUM(Enum, ...)                                                \
    [[maybe_unused]] inline const std::vector<::tamberlode::Enumerator>& DescribeEnum(Enum) { \
        using Described = Enum;                                                 \
        static const std::vector<::tamberlode::Enumerator> enumerators{         \
            TAMBERLODE_EACH(TAMBERLODE_ENUMERATOR, __VA_ARGS__)};               \
        return enumerators;                                                     \
    }

#define TAMBERLODE_MEMBER(name) builder.template Member<&DescribedClass::name>(#name);
#define TAMBERLODE_ENUMERATOR(name) {#name, static_cast<std::int64_t>(Described::name)},

// Applies a macro to each of up to 80 arguments.
#define TAMBERLODE_EACH(f, ...) __VA_OPT__(TAMBERLODE_SCAN64(TAMBERLODE_STEP(f, __VA_ARGS__)))
#define TAMBERLODE_STEP(f, first, ...) \
    f(first) __VA_OPT__(TAMBERLODE_AGAIN TAMBERLODE_PARENS(f, __VA_ARGS__))
#define TAMBERLODE_AGAIN() TAMBERLODE_STEP
#define TAMBERLODE_PARENS ()
#define TAMBERLODE_SCAN64(...) \
    TAMBERLODE_SCAN16(TAMBERLODE_SCAN16(TAMBERLODE_SCAN16(TAMBERLODE_SCAN16(__VA_ARGS__))))
#define TAMBERLODE_SCAN16(...) \
    TAMBERLODE_SCAN4(TAMBERLODE_SCAN4(TAMBERLODE_SCAN4(TAMBERLODE_SCAN4(__VA_ARGS__))))
#define TAMBERLODE_SCAN4(...) \
    TAMBERLODE_SCAN(TAMBERLODE_SCAN(TAMBERLODE_SCAN(TAMBERLODE_SCAN(__VA_ARGS__))))
#define TAMBERLODE_SCAN(...) __VA_ARGS__
// clang-format on

namespace tamberlode {

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires(T value) {
    DescribeEnum(value);
};

// The value's name, or its number when it has none.
template <DescribedEnum Enum>
std::string EnumName(Enum value) {
    const auto number = static_cast<std::int64_t>(value);
    for (const Enumerator& enumerator : DescribeEnum(value)) {
        if (enumerator.value == number) return std::string(enumerator.name);
    }
    return std::to_string(number);
}

template <DescribedEnum Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    for (const Enumerator& enumerator : DescribeEnum(Enum{})) {
        if (enumerator.name == name) return static_cast<Enum>(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace tamberlode
