#include "framework/data/single_field.h"

#include "framework/data/editor_tool.h"
#include "framework/data/expand_method.h"
#include "framework/data/parse_tool.h"

namespace tamberlode {
namespace {

const Type& RequireEnumType(const SingleField& field) {
    if (const Type* type = field.GetEnumType()) return *type;
    throw MissingKeyError("GetEnum Fail GetEnumType() is null !\u3000->" + field.m_enumType + "<-");
}

std::string FirstValueName(const SingleField& field) {
    if (field.m_enumType.empty()) throw NoneError("EnumType is Null! ");
    const Type& type = RequireEnumType(field);
    if (type.enumerators.empty()) throw RangeError(type.name + " has no values");
    return std::string(type.enumerators.front().name);
}

// "(1, 2)".
std::string InBrackets(const std::string& parts) {
    return "(" + ReplaceAll(parts, ",", ", ") + ")";
}

}  // namespace

SingleField::SingleField(FieldType type, const std::optional<std::string>& content,
                         std::string enumType)
    : m_type(type), m_content(content.value_or("")), m_enumType(std::move(enumType)) {
    if (!content) Reset();
}

SingleField::SingleField(int value) : m_type(FieldType::Int), m_content(ToText(value)) {}
SingleField::SingleField(float value) : m_type(FieldType::Float), m_content(ToText(value)) {}
SingleField::SingleField(bool value) : m_type(FieldType::Bool), m_content(ToText(value)) {}

SingleField::SingleField(Vector2 value)
    : m_type(FieldType::Vector2), m_content(ExpandMethod::ToSaveString(value)) {}
SingleField::SingleField(Vector3 value)
    : m_type(FieldType::Vector3), m_content(ExpandMethod::ToSaveString(value)) {}
SingleField::SingleField(Color value)
    : m_type(FieldType::Color), m_content(ExpandMethod::ToSaveString(value)) {}
SingleField::SingleField(const std::vector<std::string>& value)
    : m_type(FieldType::StringArray), m_content(ExpandMethod::ToSaveString(value)) {}

void SingleField::Reset() {
    switch (m_type) {
        case FieldType::Bool: m_content = ToText(false); break;
        case FieldType::Int:
        case FieldType::Float: m_content = "0"; break;
        case FieldType::Vector2: m_content = ExpandMethod::ToSaveString(Vector2()); break;
        case FieldType::Vector3: m_content = ExpandMethod::ToSaveString(Vector3()); break;
        case FieldType::Color: m_content = ExpandMethod::ToSaveString(colors::kWhite); break;
        case FieldType::Enum: m_content = FirstValueName(*this); break;
        default: break;
    }
}

int SingleField::GetInt() const {
    return ParseInt(m_content);
}

float SingleField::GetFloat() const {
    return ParseFloat(m_content);
}

bool SingleField::GetBool() const {
    return ParseBool(m_content);
}

std::vector<std::string> SingleField::GetStringArray() const {
    return ParseTool::String2StringArray(m_content);
}

Vector2 SingleField::GetVector2() const {
    return ParseTool::String2Vector2(m_content);
}

Vector3 SingleField::GetVector3() const {
    return ParseTool::String2Vector3(m_content);
}

Color SingleField::GetColor() const {
    return ParseTool::String2Color(m_content);
}

const Type* SingleField::GetEnumType() const {
    const Type* type = EditorTool::GetType(m_enumType);
    return type && type->kind == TypeKind::Enum ? type : nullptr;
}

Value SingleField::GetEnum() const {
    if (m_content.empty()) throw NoneError("GetEnum Fail Content is null !");
    const Type& type = RequireEnumType(*this);
    try {
        return ValueFromJson(type, m_content);
    } catch (const ParseError& error) {
        throw ParseError(
            Format("Enum Parse Fail! EnumType is ->{0}<-  GetEnumType() is ->{1}<- Content is "
                   "->{2}<-\n{3}",
                   m_enumType, type.name, m_content, ExceptionText(error)));
    }
}

std::string SingleField::GetShowString() const {
    switch (m_type) {
        case FieldType::Bool: return ToText(GetBool());
        case FieldType::Int: return ToText(GetInt());
        case FieldType::Float: return ToText(GetFloat());
        case FieldType::Vector2: return InBrackets(ExpandMethod::ToSaveString(GetVector2()));
        case FieldType::Vector3: return InBrackets(ExpandMethod::ToSaveString(GetVector3()));
        case FieldType::Color: return "RGBA" + InBrackets(ExpandMethod::ToSaveString(GetColor()));
        case FieldType::Enum: return GetEnum().text();
        default: return m_content;
    }
}

}  // namespace tamberlode
