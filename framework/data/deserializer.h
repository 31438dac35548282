// Reads what Serializer writes, or any JSON, into described types. Bad input is a ParseError.
//
// A "$dotNetType" member may name only a registered class that is, or derives from, the one asked
// for. That class is created wherever it can be held: behind a std::shared_ptr, or in a Value.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"

namespace tamberlode {

// Builds the objects of one class in its own way.
class CustomCreator {
public:
    virtual ~CustomCreator() = default;

    virtual const Type& TypeToCreate() const = 0;
    // An object of that class made from its members, or none to have it read as usual.
    // `parentSrc` holds the members of the object that it is part of, or is null.
    virtual Value Create(const Json& src, const Json& parentSrc) = 0;
};

class Deserializer {
public:
    explicit Deserializer(bool includePrivateFields = false)
        : _includePrivateFields(includePrivateFields) {}

    // An Object comes as a std::shared_ptr<Object>, since it cannot be copied into the Value.
    Value Deserialize(const Type& type, std::string_view json) const;
    Value Deserialize(std::string_view typeName, std::string_view json) const;

    template <class T>
    T Deserialize(std::string_view json) const {
        return Deserialize<T>(Parse(json));
    }

    // From a tree that has been read already.
    template <class T, std::same_as<Json> Tree>
    T Deserialize(const Tree& o) const {
        T value{};
        FromJson(PointerTo(value), o, style());
        return value;
    }

    // Takes the place of an earlier creator for the same class.
    void RegisterCreator(std::shared_ptr<CustomCreator> creator);

    // Null when unknown.
    static const Type* GetTypeByString(std::string_view typeName);

private:
    static Json Parse(std::string_view json);
    JsonReading style() const;

    bool _includePrivateFields;
    std::map<const Type*, std::shared_ptr<CustomCreator>> _creators;
};

}  // namespace tamberlode
