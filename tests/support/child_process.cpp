/*
 * Runs test bodies and whole programs in child processes and brings back their exit status and
 * text. Both ways begin with Fork and end in StatusOf. A ChildProcess keeps its three streams as
 * files in a temporary folder, so it cannot block on a full pipe and its output can be read again
 * at any time.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/files.h"

namespace tamberlode {
namespace {

using namespace std::chrono_literals;

// As a shell has them.
constexpr int kNotFoundStatus = 127;
constexpr int kSignalStatusBase = 128;

// The child ends with this process, even if that is killed.
pid_t Fork() {
    // Text still in the buffers would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t id = ::fork();
    if (id < 0) throw Error("Cannot start a process");
    if (id == 0) ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    return id;
}

// Negative while it still runs.
int StatusOf(pid_t id, int waitFlags) {
    int status = 0;
    // With WNOHANG, waitpid answers 0 for a child that still runs, which becomes -1 here. A child
    // killed by signal 9 gives 137.
    if (::waitpid(id, &status, waitFlags) != id) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
}

}  // namespace

void InOwnProcess(const std::function<void()>& body) {
    const pid_t id = Fork();
    if (id == 0) {
        try {
            body();
        } catch (const std::exception& exception) {
            ADD_FAILURE() << ExceptionText(exception);
        }
        // Exits here so that the child does not go on to the remaining tests. Its recorded
        // failures are in its own memory, and only this status reaches the parent.
        std::exit(testing::Test::HasFailure());
    }
    EXPECT_EQ(StatusOf(id, 0), 0) << "The test failed in a process of its own";
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& input) {
    const std::string streams[] = {_streams / "input", _streams / "output", _streams / "errors"};
    for (const std::string& stream : streams) {
        // Created before the fork, since the child opens them without O_CREAT and the parent may
        // read them at once.
        files::Replace(stream, stream == streams[STDIN_FILENO] ? input : "");
    }
    std::vector<char*> words;
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    _id = Fork();
    if (_id != 0) return;
    // dup2 leaves its copy open across execvp, while the descriptors from `open` close there.
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        ::dup2(::open(streams[stream].c_str(), O_RDWR | O_CLOEXEC), stream);
    }
    ::execvp(words.front(), words.data());
    ::_exit(kNotFoundStatus);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    // Once the child has been waited for, its number may belong to another process.
    if (_status < 0) ::kill(_id, signal);
}

int ChildProcess::Wait() {
    // A child can be waited for only once, so the status is kept for later calls.
    if (_status < 0) _status = StatusOf(_id, 0);
    return _status;
}

std::string ChildProcess::output() const {
    return files::Read(_streams / "output");
}

std::string ChildProcess::errors() const {
    return files::Read(_streams / "errors");
}

bool ChildProcess::WaitFor(const std::string& text) {
    const auto limit = std::chrono::steady_clock::now() + 1min;
    // The text is sought before the status is checked, so words written just before the end are
    // still found.
    while ((output() + errors()).find(text) == std::string::npos) {
        if (_status >= 0 || std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(10ms);
        _status = StatusOf(_id, WNOHANG);
    }
    return true;
}

}  // namespace tamberlode
