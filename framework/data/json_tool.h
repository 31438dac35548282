// The JSON form of configurations and records. A list or a map is written as an array or an object
// of strings, each of which holds the JSON of one element. Broken text is a ParseError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"

namespace tamberlode {

class JsonTool {
public:
    // A record's public fields, with enumerations as numbers. None is the empty text.
    template <class T>
    static std::string Object2Json(const T& obj) {
        return Write(PointerTo(obj));
    }

    template <class T>
    static std::string List2Json(const std::vector<T>& list) {
        Json::List texts;
        for (const T& element : list) texts.push_back(Object2Json(element));
        return Json(std::move(texts)).Dump();
    }

    template <class T>
    static std::string Dictionary2Json(const OrderedMap<std::string, T>& map) {
        Json::Map texts;
        for (const auto& [key, element] : map) texts.Add(key, Object2Json(element));
        return Json(std::move(texts)).Dump();
    }

    template <class T>
    static T Json2Object(std::string_view json) {
        T object{};
        Read(PointerTo(object), json);
        return object;
    }

    // For these two, no text or JSON of another kind gives an empty result.
    template <class T>
    static std::vector<T> Json2List(std::string_view json) {
        std::vector<T> list;
        const Json tree = Parse(json);
        if (!tree.isList()) return list;
        for (const Json& element : tree.list()) list.push_back(Json2Object<T>(TextOf(element)));
        return list;
    }

    template <class T>
    static OrderedMap<std::string, T> Json2Dictionary(std::string_view json) {
        OrderedMap<std::string, T> map;
        const Json tree = Parse(json);
        if (!tree.isMap()) return map;
        for (const auto& [key, member] : tree.map()) map.Add(key, Json2Object<T>(TextOf(member)));
        return map;
    }

private:
    static std::string Write(TypedPointer value);
    static void Read(TypedPointer value, std::string_view json);
    static Json Parse(std::string_view json) { return json.empty() ? Json() : Json::Parse(json); }
    static std::string TextOf(const Json& json) {
        return json.isText() ? json.text() : json.Dump();
    }
};

}  // namespace tamberlode
