/*
 * Holds the languages, the entries in order and a dictionary that finds an entry by key. The list
 * and the dictionary share the same entry objects, so a change to a text shows through both. A
 * text belongs to the language at the same index, which is why adding or removing a language also
 * goes through the entries. After deserialising, PopulateDictionary has to rebuild the dictionary,
 * because only the two lists are described.
 */
#include "framework/locale/localisation_data.h"

#include <algorithm>

#include "engine/core/text.h"

namespace tamberlode {

LocalisationData::LocalisationData(const LocalisationData& other)
    : Resource(other), _languages(other._languages) {
    for (const auto& entry : other._entries) {
        _entries.push_back(std::make_shared<LocalisationEntry>(*entry));
    }
    // The dictionary is rebuilt and not copied, since the other's pointers lead to the other's
    // entries.
    PopulateDictionary();
}

Language LocalisationData::AddLanguage(const std::string& language, const std::string& code) {
    if (const auto known = GetLanguage(language)) return *known;
    _languages.push_back({language, code});
    // Adds a none at the end of each entry; the texts already there keep their index.
    for (const auto& entry : _entries) entry->Languages.resize(_languages.size());
    return _languages.back();
}

void LocalisationData::RemoveLanguage(std::string_view language) {
    const int index = GetLanguageIndex(language);
    if (index == kNoLanguage) return;
    for (const auto& entry : _entries) {
        auto& texts = entry->Languages;
        // Later texts move down together with their languages: when French goes from English,
        // French, German, then German moves from 2 to 1 in both lists. The check covers an entry
        // with fewer texts than there are languages.
        if (index < std::ssize(texts)) texts.erase(texts.begin() + index);
    }
    _languages.erase(_languages.begin() + index);
}

std::optional<Language> LocalisationData::GetLanguage(std::string_view language) const {
    const int index = GetLanguageIndex(language);
    return index == kNoLanguage ? std::nullopt : std::optional(_languages[index]);
}

int LocalisationData::GetLanguageIndex(std::string_view language) const {
    for (int i = 0; i < std::ssize(_languages); ++i) {
        if (_languages[i].Name == language) return i;
    }
    return kNoLanguage;
}

std::vector<std::string> LocalisationData::GetLanguageNames() const {
    std::vector<std::string> names;
    for (const Language& language : _languages) names.push_back(language.Name);
    return names;
}

bool LocalisationData::ContainsLanguage(std::string_view language) const {
    return GetLanguageIndex(language) != kNoLanguage;
}

LocalisationEntry& LocalisationData::AddEntry(const std::string& key) {
    // The reference stays good while other entries are added, because the list holds pointers and
    // not the entries themselves.
    if (LocalisationEntry* known = GetEntry(key)) return *known;
    if (_languages.empty()) AddLanguage("English", "en");
    const auto entry = std::make_shared<LocalisationEntry>();
    entry->Key = key;
    entry->Languages.resize(_languages.size());
    _entries.push_back(entry);
    _entriesDictionary.emplace(key, entry);
    return *entry;
}

void LocalisationData::RemoveEntry(const std::string& key) {
    const auto found = std::find_if(_entries.begin(), _entries.end(),
                                    [&](const auto& entry) { return entry->Key == key; });
    if (found == _entries.end()) return;
    // The list goes last: `key` may be the entry's own.
    _entriesDictionary.erase(key);
    _entries.erase(found);
}

void LocalisationData::ClearEntries() {
    _entries.clear();
    _entriesDictionary.clear();
}

LocalisationEntry* LocalisationData::GetEntry(std::string_view key) const {
    // The map's std::less<> lets a string_view be looked up without making a string of it.
    const auto found = _entriesDictionary.find(key);
    return found == _entriesDictionary.end() ? nullptr : found->second.get();
}

std::optional<std::string> LocalisationData::GetText(std::string_view key,
                                                     std::string_view language) const {
    // An unknown language becomes kNoLanguage, -1, which the range check of the other overload
    // turns into none.
    return GetText(key, GetLanguageIndex(language));
}

std::optional<std::string> LocalisationData::GetText(std::string_view key,
                                                     int languageIndex) const {
    const LocalisationEntry* entry = GetEntry(key);
    if (!entry || languageIndex < 0 || languageIndex >= std::ssize(entry->Languages)) {
        return std::nullopt;
    }
    return entry->Languages[languageIndex];
}

void LocalisationData::Merge(const LocalisationData& localisationData) {
    const std::vector<Language> languages = localisationData._languages;
    for (const Language& language : languages) AddLanguage(language.Name, language.Code);
    for (const auto& source : std::vector(localisationData._entries)) {
        LocalisationEntry& entry = AddEntry(source->Key);
        // An entry that was already here may have fewer texts than there are languages, and the
        // loop below writes by index.
        entry.Languages.resize(_languages.size());
        for (const Language& language : languages) {
            // Matched by name, since the two may order their languages differently: French can be
            // 0 there and 1 here. Languages that only this data has keep their texts.
            entry.Languages[GetLanguageIndex(language.Name)] =
                localisationData.GetText(source->Key, language.Name);
        }
    }
}

std::optional<std::string> LocalisationData::InternalVerifyState() const {
    for (const auto& entry : _entries) {
        if (!ContainsEntry(entry->Key)) return Format("Missing {0} from dictionary", entry->Key);
        if (entry->Languages.size() != _languages.size()) {
            return Format("Missing languages from {0}", entry->Key);
        }
    }
    // Catches what the loop can't: two entries with one key both pass it, but the dictionary holds
    // just one of them, so the counts are 2 and 1.
    if (_entries.size() == _entriesDictionary.size()) return std::nullopt;
    return Format("Counts different - {0} different from {1}", _entries.size(),
                  _entriesDictionary.size());
}

void LocalisationData::PopulateDictionary() {
    // Null entries go first, because the loop below dereferences each one.
    std::erase(_entries, nullptr);
    _entriesDictionary.clear();
    // With a repeated key emplace keeps the first entry, so that is the one GetEntry finds.
    for (const auto& entry : _entries) _entriesDictionary.emplace(entry->Key, entry);
}

}  // namespace tamberlode
