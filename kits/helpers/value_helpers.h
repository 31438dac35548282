// Shortcuts for enumerations, texts and arrays. Bytes are held in a std::string, as everywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/value.h"

namespace tamberlode::GameEngine {

class EnumHelper {
public:
    // The number need not have a name.
    template <DescribedEnum T>
    static T ToEnum(int val, bool ignoreCase = false) {
        return ToEnum<T>(ToText(val), ignoreCase);
    }

    // From a name, or a number that fits. Anything else is a ParseError.
    template <DescribedEnum T>
    static T ToEnum(std::string_view val, bool ignoreCase = false) {
        using Stored = std::underlying_type_t<T>;
        const std::optional<std::int64_t> number = NumberOf(DescribeEnum(T{}), val, ignoreCase);
        if (!number || static_cast<std::int64_t>(static_cast<Stored>(*number)) != *number) {
            throw ParseError(Format("{0} has no value \"{1}\"", ClassName<T>(), val));
        }
        return static_cast<T>(*number);
    }

private:
    static std::optional<std::int64_t> NumberOf(const std::vector<Enumerator>& enumerators,
                                                std::string_view text, bool ignoreCase);
};

class StringHelper {
public:
    // With "/" for every backslash.
    static std::string Standard(std::string_view path);

    // Both give sound UTF-8: a bad sequence becomes U+FFFD.
    static std::string ToByte(std::string_view text) { return String(text); }
    static std::string String(std::string_view bytes);

    // Each part is trimmed. None for the empty text.
    static std::optional<std::vector<std::string>> SplitString(std::string_view text,
                                                               char separator);
};

class ArrayHelper {
public:
    template <class T>
    static std::vector<T> Merge(std::vector<T> first, const std::vector<T>& second) {
        first.insert(first.end(), second.begin(), second.end());
        return first;
    }

    // None becomes a default T, and a value of another type is a CastError.
    template <class T>
    static std::vector<T> To(const Args& values) {
        std::vector<T> cast;
        for (const Value& value : values) cast.push_back(value.isNone() ? T() : value.As<T>());
        return cast;
    }

    // An object that is no T becomes none.
    template <class T, class Known>
    static std::vector<Ref<T>> To(const std::vector<Ref<Known>>& objects) {
        std::vector<Ref<T>> cast;
        for (const Ref<Known>& object : objects) cast.push_back(dynamic_cast<T*>(object.get()));
        return cast;
    }
};

}  // namespace tamberlode::GameEngine
