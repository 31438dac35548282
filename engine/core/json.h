// An untyped tree of maps, lists, texts, numbers and booleans, read from and written as JSON or
// CBOR. Maps keep their order. Broken or too deeply nested input is a ParseError.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ordered_map.h"

namespace tamberlode {

class Json {
public:
    using List = std::vector<Json>;
    using Map = OrderedMap<std::string, Json>;

    static constexpr int kMaxDepth = 128;

    Json();
    Json(std::nullptr_t);
    template <std::same_as<bool> Bool>
    Json(Bool value) : _value(value) {}
    template <std::integral Integer>
    requires(!std::is_same_v<Integer, bool>) Json(Integer value)
        : _value(static_cast<std::int64_t>(value)) {}
    Json(double value);
    // Holds the number that the float prints as: 0.1f is 0.1.
    Json(float value);
    Json(const char* text);
    Json(std::string text);
    Json(List list);
    Json(Map map);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other);
    ~Json();

    static Json Parse(std::string_view text);
    static Json FromCbor(std::string_view bytes);

    // One line, without white space.
    std::string Dump() const;
    std::string ToCbor() const;

    bool isNull() const { return _value.index() == 0; }
    bool isBool() const { return std::holds_alternative<bool>(_value); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool isNumber() const { return isInteger() || std::holds_alternative<double>(_value); }
    bool isText() const { return std::holds_alternative<std::string>(_value); }
    bool isList() const { return std::holds_alternative<List>(_value); }
    bool isMap() const { return std::holds_alternative<Map>(_value); }

    // Each throws ParseError for a value of another kind.
    bool boolean() const;
    std::int64_t integer() const;
    double number() const;
    const std::string& text() const;
    const List& list() const;
    List& list();
    const Map& map() const;
    Map& map();

    // The member of that name; null when it is absent or this is no map.
    const Json& operator[](std::string_view name) const;

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map> _value;
};

}  // namespace tamberlode
