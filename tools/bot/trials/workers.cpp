/*
 * Forks a child for each task and collects what it leaves behind. The fork copies the parent's
 * memory, so the child has the task and all that it captures without any being sent; the way back
 * is a temporary file opened before the fork. The parent starts workers up to the limit, waits for
 * whichever ends first, reads its note and fills the free place.
 */
#include "tools/bot/trials/workers.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/errors.h"
#include "engine/core/text.h"

namespace tamberlode::bot {
namespace {

// A worker leaves its answer, or the reason why it has none, in a nameless file.
struct Worker {
    int task;
    std::shared_ptr<std::FILE> note;

    std::string ReadNote() const {
        // Parent and child share one position in the file, and the child's writing has left it at
        // the end.
        std::rewind(note.get());
        std::string text;
        // An int keeps EOF apart from a byte of value 255.
        for (int byte; (byte = std::fgetc(note.get())) != EOF;) text += static_cast<char>(byte);
        return text;
    }
};

// Must not return, or the child would carry on with the parent's loop and start workers itself.
// Leaving by _exit() also skips output that the parent had buffered before the fork, which would
// otherwise appear twice; hence the note has to be flushed by hand.
[[noreturn]] void Work(const Worker& worker, const std::function<Json(int)>& task) {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    int status = EXIT_SUCCESS;
    try {
        std::fputs(task(worker.task).Dump().c_str(), worker.note.get());
    } catch (const std::exception& reason) {
        std::fputs(reason.what(), worker.note.get());
        status = EXIT_FAILURE;
    }
    std::fflush(worker.note.get());
    ::_exit(status);
}

std::pair<pid_t, Worker> Begin(int index, const std::function<Json(int)>& task) {
    std::FILE* note = std::tmpfile();
    if (!note) throw FileError("Cannot make a temporary file");
    const Worker worker{index, {note, &std::fclose}};
    const pid_t id = ::fork();
    if (id < 0) throw Error("Cannot start a process");
    if (id == 0) Work(worker, task);
    return {id, worker};
}

}  // namespace

std::vector<Json> InWorkers(int tasks, int atOnce, const std::function<Json(int)>& task) {
    std::vector<Json> answers(tasks);
    std::map<pid_t, Worker> running;
    std::optional<std::string> failure;
    for (int next = 0;;) {
        // A failure stops new starts, but workers already running are still waited for, so none is
        // left behind when the reason is thrown.
        while (!failure && next < tasks && std::ssize(running) < atOnce) {
            running.insert(Begin(next++, task));
        }
        if (running.empty()) break;

        int status = 0;
        const pid_t id = ::wait(&status);
        if (id < 0) throw Error("Cannot wait for a process");
        const Worker worker = running.at(id);
        running.erase(id);
        // A worker killed by a signal had no chance to write its reason, so the signal's number
        // has to serve.
        if (WIFSIGNALED(status)) {
            failure = Format("The game was ended by signal {0}", WTERMSIG(status));
        } else if (WEXITSTATUS(status) != EXIT_SUCCESS) {
            failure = worker.ReadNote();
        } else {
            answers[worker.task] = Json::Parse(worker.ReadNote());
        }
    }
    if (failure) throw Error(*failure);
    return answers;
}

double workerSeconds() {
    // The system counts a child here only once it has been waited for, as InWorkers() does.
    rusage used;
    ::getrusage(RUSAGE_CHILDREN, &used);
    const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(used.ru_utime) + seconds(used.ru_stime);
}

}  // namespace tamberlode::bot
