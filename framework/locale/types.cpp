#include "framework/locale/types.h"

#include "engine/core/type_of.h"
#include "framework/locale/global_localisation.h"

namespace tamberlode {

void RegisterLocaleTypes() {
    constexpr std::string_view kModule = "framework";
    types::Register<LocalisationData, LocalisationConfiguration,
                    LocalisationConfiguration::SetupModeType>(kModule);
}

}  // namespace tamberlode
