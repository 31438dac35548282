// Texts by key and language. Every entry has one text for each language, in the order of the
// languages; a text that was never set is none.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resource.h"
#include "framework/locale/csv_reader.h"

namespace tamberlode {

struct Language {
    std::string Name;
    std::string Code;

    DESCRIBE(Language, void, Name, Code)
};

struct LocalisationEntry {
    std::string Key;
    std::string Description;  // a note for translators
    std::vector<std::optional<std::string>> Languages;

    DESCRIBE(LocalisationEntry, void, Key, Description, Languages)
};

class LocalisationData final : public Resource {
public:
    static constexpr int kNoLanguage = -1;

    LocalisationData() = default;
    // The copy has entries of its own.
    LocalisationData(const LocalisationData& other);
    LocalisationData& operator=(const LocalisationData&) = delete;

    // A language that is there already stays as it is.
    Language AddLanguage(const std::string& language, const std::string& code = {});
    void RemoveLanguage(std::string_view language);
    std::optional<Language> GetLanguage(std::string_view language) const;
    int GetLanguageIndex(std::string_view language) const;
    std::vector<std::string> GetLanguageNames() const;
    bool ContainsLanguage(std::string_view language) const;

    // Gives the entry that is there already, if any. Data without a language gets English first.
    LocalisationEntry& AddEntry(const std::string& key);
    void RemoveEntry(const std::string& key);
    void ClearEntries();
    // Null when the key is unknown.
    LocalisationEntry* GetEntry(std::string_view key) const;
    bool ContainsEntry(std::string_view key) const { return GetEntry(key) != nullptr; }
    const std::vector<std::shared_ptr<LocalisationEntry>>& entries() const { return _entries; }

    std::optional<std::string> GetText(std::string_view key, std::string_view language) const;
    std::optional<std::string> GetText(std::string_view key, int languageIndex) const;

    // Adds the other's languages and keys. Its texts win, even those that are none.
    void Merge(const LocalisationData& localisationData);

    // The first breach of the rule above, or none.
    std::optional<std::string> InternalVerifyState() const;

    // The CSV form has a header of "KEY" and the languages' names, then a row for each entry.
    // The two that take a file name turn a failure into a warning and false, or null.
    bool WriteCsv(const std::string& filename) const;
    static std::shared_ptr<LocalisationData> LoadCsv(const std::string& filename);
    // Null, with a warning, when the header names no language. A row with too many cells is a
    // ParseError; `reader.line()` then tells where it is.
    static std::shared_ptr<LocalisationData> LoadCsv(CsvReader& reader);
    static CsvReader FromReader(const std::string& csv) { return CsvReader(csv); }

    void OnBeforeSerialize() {}
    void OnAfterDeserialize() override { PopulateDictionary(); }
    void PopulateDictionary();

private:
    std::vector<Language> _languages;
    std::vector<std::shared_ptr<LocalisationEntry>> _entries;
    std::map<std::string, std::shared_ptr<LocalisationEntry>, std::less<>> _entriesDictionary;

    DESCRIBE(LocalisationData, Resource, _languages, _entries)
};

}  // namespace tamberlode
