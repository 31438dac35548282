/*
 * Answers questions about the application and device from one switch over SystemInfoNames. The
 * text overload turns a name into its enumerator and calls the other, which calls itself once for
 * each fact when asked for all of them.
 */
#include "framework/debug/system_info_tool.h"

#include "engine/core/text.h"
#include "engine/services/application.h"
#include "engine/services/device.h"
#include "framework/app/application_manager.h"

namespace tamberlode {

std::string SystemInfoTool::GetSysInfo(SystemInfoNames name) {
    using Name = SystemInfoNames;
    const DeviceInfo& info = device::info();
    switch (name) {
        case Name::bundleidentifier: return application::kIdentifier;
        case Name::version: return application::version();
        case Name::devicemodel: return info.model;
        case Name::devicename: return info.name;
        case Name::deviceuniqueidentifier: return device::uniqueIdentifier();
        case Name::graphicsdevicename: return info.graphicsDeviceName;
        case Name::graphicsmemorysize: return ToText(info.graphicsMemorySize);
        case Name::graphicsmultithreaded: return ToText(info.graphicsMultiThreaded);
        case Name::operatingsystem: return info.operatingSystem;
        case Name::processorcount: return ToText(info.processorCount);
        case Name::processortype: return info.processorType;
        case Name::systemmemorysize: return ToText(info.systemMemorySize);
        case Name::developerbuild: return application::kInstallMode;
        case Name::rsmodel: return EnumName(ApplicationManager::AppMode());
        case Name::all: {
            std::string lines;
            // Relies on `all` being the last enumerator and the values running from 0 without
            // gaps. A fact added after it would be left out here; one added before it is included
            // without a change to the loop.
            for (int i = 0; i < static_cast<int>(Name::all); ++i) {
                lines += GetSysInfo(static_cast<Name>(i)) + "\n";
            }
            return lines;
        }
    }
    // Reached only with a value that is no enumerator.
    return "";
}

std::string SystemInfoTool::GetSysInfo(std::string_view name) {
    // The enumerators are all in lower case, so "DeviceModel" finds devicemodel.
    const auto known = EnumFromName<SystemInfoNames>(ToLower(name));
    return known ? GetSysInfo(*known) : "";
}

}  // namespace tamberlode
