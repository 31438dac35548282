#include "framework/data/value_converters.h"

namespace tamberlode {

std::vector<int> ObjectConvertUtility::ConvertIntArraryValue(const Value& value) {
    std::vector<int> numbers;
    for (const std::string& piece : ConvertStringArraryValue(value)) {
        if (const auto number = TryParseInt(piece)) numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> ObjectConvertUtility::ConvertStringArraryValue(const Value& value) {
    if (value.isNone()) throw NoneError("A cell without a value is no list");
    std::vector<std::string> pieces = Split(value.text(), ',');
    std::erase(pieces, "");
    return pieces;
}

OrderedMap<std::string, int> StringExtends::ToStr_IntDictionary(std::string_view value) {
    OrderedMap<std::string, int> pairs;
    for (const auto& [key, text] : ToStr_StrDictionary(value)) pairs.Add(key, ParseInt(text));
    return pairs;
}

OrderedMap<std::string, std::string> StringExtends::ToStr_StrDictionary(std::string_view value) {
    OrderedMap<std::string, std::string> pairs;
    for (const std::string& pair : Split(value, ';')) {
        if (pair.empty()) continue;
        const std::vector<std::string> parts = Split(pair, ',');
        if (parts.size() < 2) throw ParseError(Format("\"{0}\" is not a key and a value", pair));
        pairs.Add(parts[0], parts[1]);
    }
    return pairs;
}

std::vector<std::string> StringExtends::SplitExtend(std::string_view value,
                                                    std::string_view startSign,
                                                    std::string_view endSign) {
    std::vector<std::string> enclosed;
    while (!startSign.empty() && !endSign.empty()) {
        const std::size_t start = value.find(startSign);
        if (start == std::string_view::npos) break;
        value.remove_prefix(start + startSign.size());
        const std::size_t end = value.find(endSign);
        if (end == std::string_view::npos) break;
        enclosed.emplace_back(value.substr(0, end));
        value.remove_prefix(end + endSign.size());
    }
    return enclosed;
}

}  // namespace tamberlode
