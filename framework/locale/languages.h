// The names and codes of the languages that translators are offered.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"

namespace tamberlode {

struct LanguageDefinition {
    std::string_view Name;
    std::string_view Code;
};

class Languages {
public:
    static std::span<const LanguageDefinition> LanguageDefinitions();
    // By name.
    static const OrderedMap<std::string, LanguageDefinition>& LanguageDefinitionsDictionary();
    static std::vector<std::string> GetLanguageCodes();
};

}  // namespace tamberlode
