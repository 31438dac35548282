// A bundle as bytes:
//
//     "TLB1" | Hash128 of all that follows | count | count times: path, class, fields, payload
//
// The count is 32 bits, lowest byte first, and each of an object's four parts is such a length and
// that many bytes. The fields are CBOR, in which another resource is named by its path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"

namespace tamberlode {

struct StoredObject {
    std::string path;  // "Templates/HeroCard"; what follows the last "/" is the object's name
    std::string className;
    std::string fields;
    std::string payload;

    using PathOf = std::function<std::string(const Resource& linked)>;

    // The resource's class must be registered. Without `pathOf` its links are stored as none.
    static StoredObject From(std::string path, const Resource& resource, const PathOf& pathOf = {});
};

std::string EncodeBundle(const std::vector<StoredObject>& objects);

// Bytes that are cut short, changed or no bundle at all are a ParseError.
std::vector<StoredObject> DecodeBundle(std::string_view bytes);

// "HeroCard" for "Templates/HeroCard".
inline std::string_view NameInPath(std::string_view path) {
    return path.substr(path.rfind('/') + 1);
}

}  // namespace tamberlode
