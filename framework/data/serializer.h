// Writes any described value as JSON text that Deserializer reads back. The text is plain ASCII.
// None is the bare word "undefined", a field that is none is left out, and enumerations are names.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/type_of.h"

namespace tamberlode {

class Serializer {
public:
    // The member that names the class of an object that has a base class.
    static constexpr std::string_view kTypeMember = "$dotNetType";
    static constexpr std::string_view kNone = "undefined";

    explicit Serializer(bool includeTypeInfoForDerivedTypes = false, bool prettyPrint = false,
                        bool includePrivateFields = false)
        : _includeTypeInfo(includeTypeInfoForDerivedTypes),
          _prettyPrint(prettyPrint),
          _includePrivateFields(includePrivateFields) {}

    template <class T>
    static std::string Serialize(const T& obj, bool includeTypeInfoForDerivedTypes = false,
                                 bool prettyPrint = false, bool includePrivateFields = false) {
        Serializer serializer(includeTypeInfoForDerivedTypes, prettyPrint, includePrivateFields);
        serializer.Write(PointerTo(obj));
        return serializer.GetJson();
    }

    // Adds a value to the text. One that has no JSON form is a CastError.
    void Write(TypedPointer value);
    const std::string& GetJson() const { return _json; }

private:
    void Print(const Json& json, int depth);
    void PrintText(std::string_view text);
    void StartLine(int depth);

    bool _includeTypeInfo;
    bool _prettyPrint;
    bool _includePrivateFields;
    std::string _json;
};

}  // namespace tamberlode
