// Turn the text of a cell into a list or into pairs. Nothing is trimmed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"

namespace tamberlode {

// Both cut the value's text at commas. A value that is none is a NoneError.
class ObjectConvertUtility {
public:
    // Drops the pieces that are no whole numbers.
    static std::vector<int> ConvertIntArraryValue(const Value& value);
    // Drops the empty pieces.
    static std::vector<std::string> ConvertStringArraryValue(const Value& value);
};

class StringExtends {
public:
    // "2,3;5,1" gives 2 -> 3 and 5 -> 1. A pair without a comma or with a bad number is a
    // ParseError, and a repeated key a DuplicateKeyError.
    static OrderedMap<std::string, int> ToStr_IntDictionary(std::string_view value);
    static OrderedMap<std::string, std::string> ToStr_StrDictionary(std::string_view value);

    // The texts that stand between the two signs. An empty sign encloses nothing.
    static std::vector<std::string> SplitExtend(std::string_view value, std::string_view startSign,
                                                std::string_view endSign);
};

}  // namespace tamberlode
