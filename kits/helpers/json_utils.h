// The older framework's JSON mapping. A class is an object of its public fields and then its
// properties, less callbacks and marked members. Enumerations are names, a std::vector is list
// and array alike, and no value is the empty text. Broken text is a ParseError.
#pragma once

#include "engine/core/type_of.h"

namespace tamberlode::Vaskel::Framework::Utils {

// Put on a field or a property in DESCRIBE_FACTS, it keeps that from being written or read.
struct NotJsonSerializedAttribute {};

class JsonUtils {
public:
    template <class T>
    static std::string ToJson(const T& data) {
        return Write(PointerTo(data));
    }

    // An Object comes as a std::shared_ptr<Object>.
    static Value FromJson(const Type& type, std::string_view json);
    // No value gives a default T.
    template <class T>
    static T FromJson(std::string_view json) {
        T data{};
        Read(PointerTo(data), json);
        return data;
    }

    template <class T>
    static std::string ListToJson(const std::vector<T>& list) {
        return ToJson(list);
    }
    template <class T>
    static std::vector<T> JsonToList(std::string_view json) {
        return FromJson<std::vector<T>>(json);
    }

    template <class T>
    static std::string ArrayToJson(std::span<const T> array) {
        return ToJson(std::vector<T>(array.begin(), array.end()));
    }
    template <class T>
    static std::vector<T> JsonToArray(std::string_view json) {
        return JsonToList<T>(json);
    }

    template <class Key, class Mapped>
    static std::string DictionaryToJson(const OrderedMap<Key, Mapped>& dictionary) {
        return ToJson(dictionary);
    }
    template <class Key, class Mapped>
    static OrderedMap<Key, Mapped> JsonToDictionary(std::string_view json) {
        return FromJson<OrderedMap<Key, Mapped>>(json);
    }

    template <detail::DescribedRecord T>
    static std::string ClassOrStructToJson(const T& data) {
        return ToJson(data);
    }
    template <detail::DescribedRecord T>
    static T JsonToClassOrStruct(std::string_view json) {
        return FromJson<T>(json);
    }

    // Booleans, numbers, texts and enumerations.
    static bool IsSupportBaseValueParseJson(const Type& type);

private:
    static std::string Write(TypedPointer data);
    static void Read(TypedPointer data, std::string_view json);
};

}  // namespace tamberlode::Vaskel::Framework::Utils
