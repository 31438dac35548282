// A field that holds either a text as it is shown, or the key of one.
#pragma once

#include <optional>
#include <string>

#include "framework/locale/global_localisation.h"

namespace tamberlode {

struct LocalisableText {
    bool IsLocalised = false;
    std::string Data;

    static LocalisableText CreateLocalised(std::string text) { return {true, std::move(text)}; }
    static LocalisableText CreateNonLocalised(std::string text) { return {false, std::move(text)}; }

    // A key without a text gives the key.
    std::string GetValue(const std::optional<std::string>& language = {}) const {
        return IsLocalised ? *GlobalLocalisation::GetText(Data, language, true) : Data;
    }

    // Here a key without a text gives none.
    template <class... Parameters>
    std::optional<std::string> FormatValue(const Parameters&... parameters) const {
        if (IsLocalised) return GlobalLocalisation::FormatText(Data, parameters...);
        return Format(Data, parameters...);
    }

    bool IsLocalisedWithNoKey() const { return IsLocalised && Data.empty(); }

    DESCRIBE(LocalisableText, void, IsLocalised, Data)
};

}  // namespace tamberlode
