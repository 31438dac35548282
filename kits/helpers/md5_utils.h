// The older framework's name for the MD5 and byte tools. Not on the web.
#pragma once

#include "kits/helpers/byte_tool.h"
#include "kits/helpers/md5_tool.h"

namespace tamberlode::Vaskel::Framework::Utils {

class MD5Utils : public MD5Tool, public ByteTool {
public:
    static std::int32_t GetObjectMD5Hash(TypedPointer object) {
        return GetHashMD5(Object2Bytes(object));
    }
};

}  // namespace tamberlode::Vaskel::Framework::Utils
