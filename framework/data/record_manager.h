// Records are small named files of typed values in the persistent folder, cached from their first
// use. Every write is saved at once, and a file is replaced whole or not at all. A missing file
// reads as an empty record; a name that would lead out of the folder is a FileError.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/data/deserializer.h"
#include "framework/data/record_table.h"
#include "framework/data/serializer.h"

namespace tamberlode {

class RecordManager {
public:
    static constexpr std::string_view c_directoryName = "Record";
    static constexpr std::string_view c_expandName = "json";

    static std::shared_ptr<RecordTable> GetData(const std::string& RecordName);
    // Leaves the cache alone.
    static void SaveData(const std::string& RecordName, const RecordTable& data);

    // Texts, ints, floats, booleans, vectors and colours are stored as such. Anything else is
    // stored as its JSON text, for GetTRecord.
    template <class T>
    static void SaveRecord(const std::string& RecordName, const std::string& key, const T& value) {
        if constexpr (std::is_convertible_v<T, std::string> ||
                      kIsOneOf<T, int, float, bool, Vector2, Vector3, Color>) {
            SaveField(RecordName, key, SingleField(value));
        } else {
            SaveField(RecordName, key, SingleField(Serializer::Serialize(value)));
        }
    }

    static std::string GetStringRecord(const std::string& RecordName, const std::string& key,
                                       const std::string& defaultValue);
    static int GetIntRecord(const std::string& RecordName, const std::string& key,
                            int defaultValue);
    static bool GetBoolRecord(const std::string& RecordName, const std::string& key,
                              bool defaultValue);
    static float GetFloatRecord(const std::string& RecordName, const std::string& key,
                                float defaultValue);
    static Vector2 GetVector2Record(const std::string& RecordName, const std::string& key,
                                    Vector2 defaultValue);
    static Vector3 GetVector3Record(const std::string& RecordName, const std::string& key,
                                    Vector3 defaultValue);
    static Color GetColorRecord(const std::string& RecordName, const std::string& key,
                                Color defaultValue);

    template <class T>
    static T GetTRecord(const std::string& RecordName, const std::string& key, T defaultValue) {
        const SingleField* field = GetData(RecordName)->Find(key);
        return field ? des.Deserialize<T>(field->GetString()) : std::move(defaultValue);
    }

    // Leaves the file, holding nothing.
    static void CleanRecord(const std::string& recordName);
    static void CleanAllRecord();
    // Leaves the files.
    static void CleanCache();

private:
    template <class T, class... Kinds>
    static constexpr bool kIsOneOf = (std::is_same_v<T, Kinds> || ...);

    static void SaveField(const std::string& recordName, const std::string& key, SingleField field);

    static inline const Deserializer des{/*includePrivateFields=*/false};
};

}  // namespace tamberlode
