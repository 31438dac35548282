// Fingerprints by MD5: good for telling whether data has changed, useless against an attacker.
// Stored values rely on the two forms below, odd as they are. Not on the web.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/type.h"

namespace tamberlode {

class MD5Tool {
public:
    // In lower-case hexadecimal, each byte without its leading zero.
    static std::string GetMD5(std::string_view bytes);
    // Empty when there is no such file.
    static std::string GetFileMD5(const std::string& path);
    // No object is a logged error and the empty text.
    static std::string GetObjectMD5(TypedPointer object);

    // The digest's first six bytes, folded into four.
    static std::int32_t GetHashMD5(std::string_view bytes);
    static std::int32_t GetStringToHash(std::string_view text) { return GetHashMD5(text); }
    static std::int32_t ToHash(std::string_view text) { return GetHashMD5(text); }
};

}  // namespace tamberlode
