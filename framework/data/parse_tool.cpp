#include "framework/data/parse_tool.h"

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode {
namespace {

template <class T>
std::vector<T> ParseEach(const std::vector<std::string>& texts, T (*parse)(std::string_view)) {
    std::vector<T> values;
    for (const std::string& text : texts) values.push_back(parse(text));
    return values;
}

std::vector<float> ParseParts(std::string_view value, std::size_t least, std::size_t most) {
    std::vector<std::string> parts = Split(value, ',');
    if (parts.size() < least) {
        throw ParseError(Format("\"{0}\" has fewer than {1} parts", value, least));
    }
    if (parts.size() > most) parts.resize(most);
    return ParseEach(parts, &ParseFloat);
}

Vector3 ParseVector3(std::string_view value) {
    const std::vector<float> parts = ParseParts(value, 3, 3);
    return {parts[0], parts[1], parts[2]};
}

Color ParseColor(std::string_view value) {
    const std::vector<float> parts = ParseParts(value, 3, 4);
    return {parts[0], parts[1], parts[2], parts.size() > 3 ? parts[3] : 1};
}

template <class T>
T ParseAs(const char* typeName, T (*parse)(std::string_view), std::string_view value) {
    try {
        return parse(value);
    } catch (const ParseError& error) {
        throw ParseError(Format("Parse{0}: Don't convert value to {0} value:{1}\n{2}", typeName,
                                value, ExceptionText(error)));
    }
}

}  // namespace

Vector2 ParseTool::String2Vector2(std::string_view value) {
    const std::vector<float> parts = ParseParts(value, 2, 2);
    return {parts[0], parts[1]};
}

Vector3 ParseTool::String2Vector3(std::string_view value) {
    return ParseAs("Vector3", &ParseVector3, value);
}

Color ParseTool::String2Color(std::string_view value) {
    return ParseAs("Color", &ParseColor, value);
}

std::vector<std::string> ParseTool::String2StringArray(std::string_view value) {
    for (const std::string_view none : {"", "null", "Null", "NULL", "None"}) {
        if (value == none) return c_NullStringArray;
    }
    return Split(value, kListBar);
}

std::vector<int> ParseTool::String2IntArray(std::string_view value) {
    return ParseEach(value.empty() ? c_NullStringArray : Split(value, kListBar), &ParseInt);
}

std::vector<float> ParseTool::String2FloatArray(std::string_view value) {
    return ParseEach(String2StringArray(value), &ParseFloat);
}

std::vector<bool> ParseTool::String2BoolArray(std::string_view value) {
    return ParseEach(String2StringArray(value), &ParseBool);
}

std::vector<Vector2> ParseTool::String2Vector2Array(std::string_view value) {
    return ParseEach(String2StringArray(value), &String2Vector2);
}

std::vector<Vector3> ParseTool::String2Vector3Array(std::string_view value) {
    return ParseEach(String2StringArray(value), &ParseVector3);
}

}  // namespace tamberlode
