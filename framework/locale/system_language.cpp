/*
 * Looks the device's language name up among the enum's names, falling back to Unknown.
 */
#include "framework/locale/system_language.h"

#include "engine/services/device.h"

namespace tamberlode {

SystemLanguage DeviceLanguage() {
    return EnumFromName<SystemLanguage>(device::info().language).value_or(SystemLanguage::Unknown);
}

}  // namespace tamberlode
