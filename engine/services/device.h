// What the application runs on.
#pragma once

#include <string>
#include <string_view>

namespace tamberlode {

// Memory is in megabytes, and 0 where the platform does not tell.
struct DeviceInfo {
    std::string language = "English";  // a name, never a locale
    std::string model = "Unknown";
    std::string name = "Unknown";
    std::string operatingSystem = "Unknown";
    std::string processorType = "Unknown";
    int processorCount = 1;
    int systemMemorySize = 0;
    std::string graphicsDeviceName = "None";
    int graphicsMemorySize = 0;
    bool graphicsMultiThreaded = false;
};

namespace device {

// The platform fills in the graphics once it has opened them.
DeviceInfo& info();

// 32 hexadecimal digits, drawn once for a persistent folder. They tell nothing about the machine.
std::string uniqueIdentifier();

// The name of a locale's language: "English" for "en_GB.UTF-8", "Chinese" for "zh-CN", "Unknown"
// for a code that is not listed. A name stays as it is, but begins with a capital.
std::string LanguageName(std::string_view localeOrName);

}  // namespace device
}  // namespace tamberlode
