// One value that knows its type and is kept as text (parse_tool.h has the forms). A getter whose
// text does not fit throws ParseError.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/json_mapping.h"
#include "engine/core/type_of.h"
#include "engine/core/vector.h"
#include "framework/data/field_type.h"

namespace tamberlode {

struct SingleField {
    FieldType m_type = FieldType::String;
    std::string m_content;
    std::string m_enumType;

    SingleField() = default;
    // Without a content, the type's zero value.
    SingleField(FieldType type, const std::optional<std::string>& content, std::string enumType);
    explicit SingleField(std::string value) : m_content(std::move(value)) {}
    explicit SingleField(const char* value) : m_content(value) {}
    explicit SingleField(int value);
    explicit SingleField(float value);
    explicit SingleField(bool value);
    explicit SingleField(Vector2 value);
    explicit SingleField(Vector3 value);
    explicit SingleField(Color value);
    explicit SingleField(const std::vector<std::string>& value);
    template <DescribedEnum Enum>
    explicit SingleField(Enum value)
        : SingleField(FieldType::Enum, EnumName(value), ClassName<Enum>()) {}

    // To the type's zero value. Texts and lists stay as they are.
    void Reset();

    const std::string& GetString() const { return m_content; }
    int GetInt() const;
    float GetFloat() const;
    bool GetBool() const;
    std::vector<std::string> GetStringArray() const;
    Vector2 GetVector2() const;
    Vector3 GetVector3() const;
    Color GetColor() const;

    // Null when no enumeration of that name is registered.
    const Type* GetEnumType() const;
    // Holds a value of that enumeration.
    Value GetEnum() const;
    template <DescribedEnum Enum>
    Enum GetEnum() const {
        return ValueFromJson(TypeOf<Enum>(), m_content).template As<Enum>();
    }

    // For people to read.
    std::string GetShowString() const;

    DESCRIBE(SingleField, void, m_type, m_content, m_enumType)
};

}  // namespace tamberlode
