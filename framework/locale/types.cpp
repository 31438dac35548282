/*
 * Enters the locale types in the engine's type registry when RegisterLocaleTypes is called. A new
 * locale type goes into one of these lists, where the shared constant puts it under the same
 * module name as the others.
 */
#include "framework/locale/types.h"

#include "engine/core/type_of.h"
#include "framework/locale/language_manager.h"
#include "framework/locale/localisable_object.h"
#include "framework/locale/localisable_text.h"
#include "framework/locale/localise_text.h"

namespace tamberlode {

void RegisterLocaleTypes() {
    constexpr std::string_view kModule = "framework";
    types::Register<LocalisationData, LocalisationConfiguration, LocaliseText>(kModule);
    types::Register<LocalisableText, LocalisableObject, LocalisablePrefab, LocalisableSprite>(
        kModule);
    types::Register<LocalisationConfiguration::SetupModeType, ModifierType, SystemLanguage,
                    LanguageEventEnum>(kModule);
}

}  // namespace tamberlode
