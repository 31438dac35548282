// The tagged logging that bundles and assets inherit.
#pragma once

#include <string>

#include "engine/core/describe.h"

namespace tamberlode {

class Logger {
public:
    enum class LogMode { All, JustErrors };
    enum class LogType { Info, Warning, Error };

    static inline LogMode logMode = LogMode::All;

    // Writes "[tag] message".
    static void L(LogType type, const std::string& tag, const std::string& message);

    // Silent: loading is too frequent to be told about.
    static void I(const std::string& /*message*/) {}
    static void W(const std::string& /*message*/) {}
    static void E(const std::string& /*message*/) {}
};
DESCRIBE_ENUM(Logger::LogMode, All, JustErrors)

}  // namespace tamberlode
