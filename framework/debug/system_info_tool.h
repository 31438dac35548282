// Facts about the application and the device, as texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/describe.h"

namespace tamberlode {

class SystemInfoTool {
public:
    enum class SystemInfoNames {
        bundleidentifier,
        version,
        devicemodel,
        devicename,
        deviceuniqueidentifier,
        graphicsdevicename,
        graphicsmemorysize,
        graphicsmultithreaded,
        operatingsystem,
        processorcount,
        processortype,
        systemmemorysize,
        developerbuild,
        rsmodel,
        all,  // the others, a line for each
    };

    static std::string GetSysInfo(SystemInfoNames name);
    // In any case of letters. Empty for an unknown name.
    static std::string GetSysInfo(std::string_view name);
};

DESCRIBE_ENUM(SystemInfoTool::SystemInfoNames, bundleidentifier, version, devicemodel, devicename,
              deviceuniqueidentifier, graphicsdevicename, graphicsmemorysize, graphicsmultithreaded,
              operatingsystem, processorcount, processortype, systemmemorysize, developerbuild,
              rsmodel, all)

}  // namespace tamberlode
