#include "framework/data/serializer.h"

#include <cmath>

#include "engine/core/json_mapping.h"

namespace tamberlode {
namespace {

constexpr int kIndentation = 2;

[[noreturn]] void Refuse(const std::string& typeName) {
    throw CastError("unsupport type: " + typeName);
}

std::string Escape(char16_t unit) {
    constexpr std::u16string_view kSpecial = u"\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    if (const std::size_t at = kSpecial.find(unit); at != std::u16string_view::npos) {
        return {'\\', kLetters[at]};
    }
    if (unit >= ' ' && unit <= '~') return {static_cast<char>(unit)};

    std::string escape = "\\u";
    for (const int shift : {12, 8, 4, 0}) escape += "0123456789abcdef"[unit >> shift & 0xF];
    return escape;
}

}  // namespace

void Serializer::Write(TypedPointer value) {
    const JsonWriting style{
        .enumsAsNames = true,
        .link = [](const Object& target) -> Json { Refuse(target.className()); },
        .skipPrivateFields = !_includePrivateFields,
        .skipNoneFields = true,
        .typeMember = _includeTypeInfo ? kTypeMember : "",
        .unsupported = &Refuse};
    Print(ToJson(value.AsReal(), style), 0);
}

void Serializer::Print(const Json& json, int depth) {
    const auto printAll = [&](char open, const auto& items, const auto& printItem, char close) {
        _json += open;
        std::size_t printed = 0;
        for (const auto& item : items) {
            if (printed++ > 0) _json += ',';
            StartLine(depth + 1);
            printItem(item);
        }
        StartLine(depth);
        _json += close;
    };
    const auto printElement = [&](const Json& element) { Print(element, depth + 1); };
    const auto printMember = [&](const Json::Map::value_type& member) {
        PrintText(member.first);
        _json += _prettyPrint ? ": " : ":";
        printElement(member.second);
    };

    if (json.isList()) return printAll('[', json.list(), printElement, ']');
    if (json.isMap()) return printAll('{', json.map(), printMember, '}');
    if (json.isText()) return PrintText(json.text());
    if (json.isNull()) {
        _json += kNone;
    } else if (json.isBool() || json.isInteger()) {
        _json += json.Dump();
    } else if (std::isfinite(json.number())) {
        _json += ToText(json.number());
    } else {
        throw RangeError(ToText(json.number()) + " has no JSON form");
    }
}

void Serializer::PrintText(std::string_view text) {
    _json += '"';
    for (const char16_t unit : ToUtf16(text)) _json += Escape(unit);
    _json += '"';
}

void Serializer::StartLine(int depth) {
    if (_prettyPrint) _json += '\n' + std::string(depth * kIndentation, ' ');
}

}  // namespace tamberlode
