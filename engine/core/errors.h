// Errors are exceptions. Each remembers where it was thrown, which becomes its trace in the log.
#pragma once

#include <stdexcept>
#include <string>

namespace tamberlode {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE())
        : std::runtime_error(message), _file(file), _line(line) {}

    const char* file() const { return _file; }
    int line() const { return _line; }

private:
    const char* _file;
    int _line;
};

// clang-format off
struct MissingKeyError : Error { using Error::Error; };
struct DuplicateKeyError : Error { using Error::Error; };
struct RangeError : Error { using Error::Error; };  // an index or an argument out of bounds
struct NoneError : Error { using Error::Error; };   // something absent or destroyed was used
struct CastError : Error { using Error::Error; };
struct ParseError : Error { using Error::Error; };
struct FileError : Error { using Error::Error; };
// clang-format on

// "ParseError: the message".
std::string ExceptionText(const std::exception& exception);

// The class and the place of the throw, without the message, which may hold private data.
std::string ExceptionTrace(const std::exception& exception);

}  // namespace tamberlode
