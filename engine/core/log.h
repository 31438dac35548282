// The engine's log. Any thread may write to it; its events are changed on the main thread only.
// While it is switched off, entries go nowhere.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/describe.h"
#include "engine/core/errors.h"

namespace tamberlode {

enum class LogType { Error, Assert, Warning, Log, Exception };
DESCRIBE_ENUM(LogType, Error, Assert, Warning, Log, Exception)

namespace log {

using Listener = Callback<void(const std::string& message, const std::string& trace, LogType)>;

// Entries written on the main thread. What a listener itself logs is not passed to listeners.
Listener& onEntry();

// Entries of every thread, called on the thread that wrote them; so these can have no owner.
void AddThreadedListener(const Listener& listener);

void SetEnabled(bool enabled);

void Write(LogType type, const std::string& message, const std::string& trace);
void Info(const std::string& message);
void Warning(const std::string& message);
void Error(const std::string& message, const char* file = __builtin_FILE(),
           int line = __builtin_LINE());

// `context` says what was running, and ends the trace.
void Exception(const std::exception& exception, std::string_view context = {});

}  // namespace log

// Runs `body`; what it throws becomes an exception entry. Returns whether it ran to its end.
template <class Body>
bool Guard(std::string_view context, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        log::Exception(exception, context);
        return false;
    }
}

// The same, but the entry is an error: `prefix` followed by the exception's text.
template <class Body>
bool GuardAsError(std::string_view prefix, Body&& body) {
    try {
        body();
        return true;
    } catch (const std::exception& exception) {
        log::Write(LogType::Error, std::string(prefix) + ExceptionText(exception),
                   ExceptionTrace(exception));
        return false;
    }
}

}  // namespace tamberlode
