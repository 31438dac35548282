// What the bench measures, and how it prints it.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace tamberlode::bench {

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

// Of all the process's threads, the system's share included.
double processorSeconds();

struct BattleFrame {
    int drawCalls = 0;
    double ownSeconds = 0;  // the game's step and the painting, less the time inside OpenGL
    std::uint64_t allocations = 0;
    // Things may move, turn and fade in it, but no finger acts and nothing comes or goes.
    bool isSteady = false;
};

class Figures {
public:
    // `sinceStart` has run since the program began.
    explicit Figures(Stopwatch sinceStart) : _sinceStart(sinceStart) {}

    int frames() const { return _frames; }

    void NoteShownFrame();
    void Note(const BattleFrame& frame) { _battle.push_back(frame); }

    void Print() const;

private:
    void PrintBattle() const;

    Stopwatch _sinceStart;
    int _frames = 0;
    double _firstFrame = 0;
    double _firstFrameOnProcessor = 0;
    double _lastFrame = 0;
    std::vector<BattleFrame> _battle;
};

}  // namespace tamberlode::bench
