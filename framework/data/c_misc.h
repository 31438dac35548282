// What the phone's own classes tell about the device and the application.
#pragma once

#include <string>

namespace tamberlode {

class CMisc {
public:
    // These two keep the first answer that is not empty.
    static const std::string& GetDeviceId();
    static const std::string& GetPersistentDataPath();

    // A failure is a plain log entry and the empty text.
    static std::string InternalGetPersistentDataPath();
    static std::string GetPackageName();
};

}  // namespace tamberlode
