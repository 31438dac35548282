/*
 * Hashes bytes, files and objects with MD5 and gives the digest as text or as one integer, all
 * through DigestOf.
 */
#include "kits/helpers/md5_tool.h"

#include <md5.h>

#include <array>
#include <cstdio>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "kits/helpers/byte_tool.h"

namespace tamberlode {
namespace {

using Digest = std::array<std::uint8_t, MD5_DIGEST_LENGTH>;

Digest DigestOf(std::string_view bytes) {
    MD5_CTX context;
    MD5Init(&context);
    MD5Update(&context, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    Digest digest;
    MD5Final(digest.data(), &context);
    return digest;
}

}  // namespace

std::string MD5Tool::GetMD5(std::string_view bytes) {
    std::string text;
    for (const std::uint8_t byte : DigestOf(bytes)) {
        char digits[3];
        // A byte under 16 gives a single digit, so 0x0a becomes "a" and the text can be shorter
        // than 32 characters. Padding it would no longer match stored values.
        std::snprintf(digits, sizeof digits, "%x", byte);
        text += digits;
    }
    return text;
}

std::string MD5Tool::GetFileMD5(const std::string& path) {
    return files::Exists(path) ? GetMD5(files::Read(path)) : "";
}

std::string MD5Tool::GetObjectMD5(TypedPointer object) {
    if (object.address) return GetMD5(ByteTool::Object2Bytes(object));
    log::Error("obj is Null !");
    return {};
}

std::int32_t MD5Tool::GetHashMD5(std::string_view bytes) {
    const Digest d = DigestOf(bytes);
    std::uint32_t hash = 0;
    for (int i = 0; i < 4; ++i) {
        // For i = 0 this is 2 * d[0] + d[1] + d[2]. A sum can reach 1020 and so carries into the
        // next byte; the unsigned type lets the top one wrap.
        hash += static_cast<std::uint32_t>(d[i] + d[i + 1] + d[i + 2] + d[i]) << 8 * i;
    }
    return static_cast<std::int32_t>(hash);
}

}  // namespace tamberlode
