// Reads the text forms of cells and stored values: the parts of a vector or a colour are parted by
// commas, and the elements of a list by "|". A text that does not fit is a ParseError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"

namespace tamberlode {

class ParseTool {
public:
    static constexpr char kListBar = '|';
    static inline const std::vector<std::string> c_NullStringArray;

    // Parts beyond those needed are ignored. A colour's alpha may be left out.
    static Vector2 String2Vector2(std::string_view value);
    static Vector3 String2Vector3(std::string_view value);
    static Color String2Color(std::string_view value);

    // "", "null", "Null", "NULL" and "None" are the empty list; for whole numbers only "" is.
    static std::vector<std::string> String2StringArray(std::string_view value);
    static std::vector<int> String2IntArray(std::string_view value);
    static std::vector<float> String2FloatArray(std::string_view value);
    static std::vector<bool> String2BoolArray(std::string_view value);
    static std::vector<Vector2> String2Vector2Array(std::string_view value);
    static std::vector<Vector3> String2Vector3Array(std::string_view value);
};

}  // namespace tamberlode
