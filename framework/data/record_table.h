// The content of one record: typed values by key.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "framework/data/single_field.h"

namespace tamberlode {

class RecordTable : public OrderedMap<std::string, SingleField> {
public:
    static RecordTable Analysis(std::string_view data);
    static std::string Serialize(const RecordTable& table);

    // An absent key is a MissingKeyError.
    const SingleField& GetRecord(const std::string& key) const;

    // An absent key gives the default; a value of another type is a ParseError.
    std::string GetRecord(const std::string& key, const std::string& defaultValue) const;
    std::string GetRecord(const std::string& key, const char* defaultValue) const;
    bool GetRecord(const std::string& key, bool defaultValue) const;
    int GetRecord(const std::string& key, int defaultValue) const;
    float GetRecord(const std::string& key, float defaultValue) const;
    Vector2 GetRecord(const std::string& key, Vector2 defaultValue) const;
    Vector3 GetRecord(const std::string& key, Vector3 defaultValue) const;
    Color GetRecord(const std::string& key, Color defaultValue) const;

    // For whatever a SingleField can be made from.
    template <class T>
    void SetRecord(const std::string& key, const T& value) {
        (*this)[key] = SingleField(value);
    }

    template <DescribedEnum Enum>
    void SetEnumRecord(const std::string& key, Enum value) {
        SetRecord(key, value);
    }
};

}  // namespace tamberlode
