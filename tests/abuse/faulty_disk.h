// Makes the disk fail from outside the game: the suite is linked so that the program's calls of
// open, write, fsync, close and rename come here first. Each call is a step, and a write takes only
// a few bytes at a time. One at a time, on the main thread.
#pragma once

#include <string>
#include <vector>

namespace tamberlode {

class FaultyDisk {
public:
    enum class Fault {
        None,
        Once,         // that step fails
        Interrupted,  // the same, as by a signal
        FromThenOn,   // it and all later ones fail
        Kill,         // the process dies just before it
        Full,         // no write succeeds
        ReadOnly,     // nothing opens for writing, and nothing is renamed
    };

    // Steps count from 0.
    explicit FaultyDisk(Fault fault, std::size_t step = 0);
    FaultyDisk(const FaultyDisk&) = delete;
    ~FaultyDisk();

    // The names of the calls so far.
    const std::vector<std::string>& steps() const { return _steps; }

    // For the calls: whether this one fails, in which case errno is set.
    bool Fails(const std::string& call, bool changesFolder = false);

private:
    Fault _fault;
    std::size_t _step;
    std::vector<std::string> _steps;
};

// For a test that writes a great deal and is not about the disk: no more waiting for it.
void SkipFlushes();

}  // namespace tamberlode
