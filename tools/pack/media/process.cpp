/*
 * Starts a program with its standard output tied to a pipe, collects all it prints and then waits
 * for it to end.
 */
#include "tools/pack/media/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode::pack {

std::string RunTool(std::vector<std::string> command) {
    std::vector<char*> arguments;
    // These point into the words of the command, which must stay untouched until the program has
    // started.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    // Both ends close themselves in the child, which keeps only the copy made as its standard
    // output.
    if (::pipe2(ends, O_CLOEXEC) != 0) throw Error("Cannot open a pipe to " + command[0]);
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const int failure =
        ::posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeEnd);

    std::string output;
    char block[16384];
    // Reading ends once no writer is left, which is why our own write end is closed first. Waiting
    // before reading could hang on a full pipe.
    for (ssize_t count; (count = ::read(readEnd, block, sizeof block)) > 0;) {
        output.append(block, count);
    }
    ::close(readEnd);

    if (failure) throw Error(Format("Cannot run {0}: {1}", command[0], std::strerror(failure)));
    if (int status = 0; ::waitpid(child, &status, 0) != child || status != 0) {
        throw Error("This failed: " + Join(command, " "));
    }
    return output;
}

}  // namespace tamberlode::pack
