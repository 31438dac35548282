/*
 * Holds the values of a JSON tree and guards access to them: Expect backs the typed getters and
 * turns a wrong kind into a ParseError, while the subscript answers null instead of throwing.
 */
#include "engine/core/json.h"

namespace tamberlode {

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(double value) : _value(value) {}
// Widening 0.1f directly would give 0.10000000149..., so its printed text is parsed as a double.
// Plain widening remains for a text that does not parse.
Json::Json(float value) : _value(TryParseDouble(ToText(value)).value_or(value)) {}
Json::Json(const char* text) : _value(std::string(text)) {}
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(List list) : _value(std::move(list)) {}
Json::Json(Map map) : _value(std::move(map)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// Taking the argument by value copies a child before its parent is replaced, so json = json["a"]
// works.
Json& Json::operator=(Json other) {
    _value = std::move(other._value);
    return *this;
}

template <class T>
const T& Json::Expect(const char* kind) const {
    if (const T* held = std::get_if<T>(&_value)) return *held;
    // Must follow the order of the variant's alternatives, since index() picks the name.
    constexpr const char* kKinds[] = {"null",   "a boolean", "a whole number", "a number",
                                      "a text", "a list",    "a map"};
    throw ParseError(Format("expected {0}, found {1}", kind, kKinds[_value.index()]));
}

bool Json::boolean() const {
    return Expect<bool>("a boolean");
}

std::int64_t Json::integer() const {
    return Expect<std::int64_t>("a whole number");
}

double Json::number() const {
    return isInteger() ? static_cast<double>(integer()) : Expect<double>("a number");
}

const std::string& Json::text() const {
    return Expect<std::string>("a text");
}

const Json::List& Json::list() const {
    return Expect<List>("a list");
}

Json::List& Json::list() {
    // Without as_const this overload would call itself.
    return const_cast<List&>(std::as_const(*this).list());
}

const Json::Map& Json::map() const {
    return Expect<Map>("a map");
}

Json::Map& Json::map() {
    return const_cast<Map&>(std::as_const(*this).map());
}

const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    const Json* member = isMap() ? map().Find(name) : nullptr;
    return member ? *member : null;
}

bool Json::operator==(const Json& other) const {
    // The variant compares kinds first, so 1 and 1.0 would otherwise differ.
    if (isInteger() != other.isInteger() && isNumber() && other.isNumber()) {
        return number() == other.number();
    }
    return _value == other._value;
}

}  // namespace tamberlode
