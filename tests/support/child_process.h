// Other processes, for tests of whole programs and of what survives a restart.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/temp_folder.h"

namespace tamberlode {

// Runs `body` in a copy of this process and waits for it. Its failures fail the test. So a test
// can start the game more than once, as long as it never does so itself.
void InOwnProcess(const std::function<void()>& body);

// A running program, found on the PATH. It is killed when this goes.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& command, const std::string& input = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    void Signal(int signal) const;
    // The exit status, or 128 plus the signal that ended it.
    int Wait();

    // What it has written so far.
    std::string output() const;
    std::string errors() const;

    // False if it has not written that text to either after a minute, or has ended without it.
    [[nodiscard]] bool WaitFor(const std::string& text);

private:
    TempFolder _streams;
    pid_t _id = 0;
    int _status = -1;
};

}  // namespace tamberlode
