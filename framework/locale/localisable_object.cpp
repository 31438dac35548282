/*
 * Picks an asset by comparing the enum name of each entry's language with a string, so the
 * spelling must match exactly. The other overloads turn their language into such a string and end
 * in the same search.
 */
#include "framework/locale/localisable_object.h"

#include "framework/locale/global_localisation.h"

namespace tamberlode {

std::shared_ptr<Resource> LocalisableObject::GetObject(bool fallbackToDefault) const {
    return GetObject(GlobalLocalisation::Language().value_or(""), fallbackToDefault);
}

std::shared_ptr<Resource> LocalisableObject::GetObject(std::string_view language,
                                                       bool fallbackToDefault) const {
    for (const LocalisedObject& entry : LocalisedObjects) {
        // A matching entry ends the search even if its Object is null; Default isn't used then.
        if (EnumName(entry.Language) == language) return entry.Object;
    }
    return fallbackToDefault ? Default : nullptr;
}

std::shared_ptr<Resource> LocalisableObject::GetObject(SystemLanguage language,
                                                       bool fallbackToDefault) const {
    return GetObject(EnumName(language), fallbackToDefault);
}

}  // namespace tamberlode
