/*
 * Turns stored objects into the bytes of a bundle and back. EncodeBundle builds the body first,
 * since the checksum written before it covers all of it. DecodeBundle walks the bytes with
 * TakeBytes, which cuts each piece off the front of the caller's view, and tests the checksum at
 * the end.
 */
#include "engine/assets/bundle_file.h"

#include <bit>
#include <cstring>

#include "engine/assets/hash.h"
#include "engine/core/json_mapping.h"

namespace tamberlode {
namespace {

static_assert(std::endian::native == std::endian::little, "Numbers are stored as they are");

using Length = std::uint32_t;

constexpr std::string_view kSignature = "TLB1";
// Writing and reading both follow this order, so changing it changes the file format.
constexpr std::string StoredObject::*kParts[] = {&StoredObject::path, &StoredObject::className,
                                                 &StoredObject::fields, &StoredObject::payload};

template <class Plain>
void Put(std::string& bytes, Plain value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

std::string_view TakeBytes(std::string_view& rest, std::size_t count) {
    if (count > rest.size()) throw ParseError("it is cut short");
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

template <class Plain>
Plain Take(std::string_view& rest) {
    Plain value;
    // Copied rather than cast, because the number may lie at any address.
    std::memcpy(&value, TakeBytes(rest, sizeof value).data(), sizeof value);
    return value;
}

}  // namespace

StoredObject StoredObject::From(std::string path, const Resource& resource, const PathOf& pathOf) {
    const auto link = [&](const Object& target) {
        const auto* linked = dynamic_cast<const Resource*>(&target);
        // An empty Json stands for no link.
        return linked && pathOf ? Json(pathOf(*linked)) : Json();
    };
    const TypedPointer typed = TypedPointer::To(resource);
    return {std::move(path), typed.type->name,
            ToJson(typed, {.tuplesAsLists = true, .link = link}).ToCbor(), resource.payload};
}

std::string EncodeBundle(const std::vector<StoredObject>& objects) {
    std::string body;
    Put<Length>(body, objects.size());
    for (const StoredObject& object : objects) {
        for (const auto part : kParts) {
            Put<Length>(body, (object.*part).size());
            body += object.*part;
        }
    }
    std::string bytes(kSignature);
    Put(bytes, Hash128::Of(body));
    return bytes + body;
}

std::vector<StoredObject> DecodeBundle(std::string_view bytes) {
    if (TakeBytes(bytes, kSignature.size()) != kSignature) throw ParseError("it is no bundle");
    const auto checksum = Take<Hash128>(bytes);
    // Kept before the count is read, as the checksum covers the count too.
    const std::string_view body = bytes;

    std::vector<StoredObject> objects;
    // Nothing is reserved by this count. Each object takes at least 16 bytes, so a damaged, huge
    // count runs out of bytes and throws instead of claiming memory.
    for (auto count = Take<Length>(bytes); count > 0; --count) {
        StoredObject& object = objects.emplace_back();
        // The length is read first, as an argument, so TakeBytes then starts just after it.
        for (const auto part : kParts) object.*part = TakeBytes(bytes, Take<Length>(bytes));
    }
    if (Hash128::Of(body) != checksum) throw ParseError("its checksum does not match");
    return objects;
}

}  // namespace tamberlode
