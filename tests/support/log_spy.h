// Keeps the main thread's log entries for as long as it lives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tamberlode {

class LogSpy : public Object {
public:
    struct Entry {
        LogType type;
        std::string message;
        std::string trace;
    };

    LogSpy();

    std::vector<std::string> messages(LogType type) const;
    // The messages of errors, asserts and exceptions.
    std::vector<std::string> problems() const;

    std::vector<Entry> entries;
};

}  // namespace tamberlode
