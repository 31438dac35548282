// Text to and from "\u" escapes, one for each UTF-16 unit.
#pragma once

#include <string>
#include <string_view>

namespace tamberlode {

class UnicodeUtils {
public:
    static std::string EnUnicode(std::string_view text);
    // What is no escape stays as it is. Half of a surrogate pair becomes U+FFFD.
    static std::string DeUnicode(std::string_view text);
};

}  // namespace tamberlode
