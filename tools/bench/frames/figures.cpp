/*
 * Gathers the timings of a run and prints them as a table. Of the shown frames it keeps the count
 * and the first and last times, while battle frames are stored whole, because the median and the
 * 99% mark need a sorted list. Print calls PrintBattle only when there are battle frames, and
 * PrintBattle relies on that: it divides by their count and indexes the list.
 */
#include "tools/bench/frames/figures.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>

#include "engine/core/files.h"

namespace tamberlode::bench {
namespace {

constexpr double kMilliseconds = 1000;
constexpr double kKibibytesInMebibyte = 1024;

// Resident, with the drivers and the libraries. Unlike getrusage, this owes nothing to the parent.
double PeakMebibytes() {
    const std::string status = files::Read("/proc/self/status");
    constexpr std::string_view kLabel = "VmHWM:";
    // The kernel writes the figure in kB after some blanks, which stod skips, and stod stops at
    // the unit. So 204800 kB becomes 200 MiB.
    return std::stod(status.substr(status.find(kLabel) + kLabel.size())) / kKibibytesInMebibyte;
}

}  // namespace

double processorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

void Figures::NoteShownFrame() {
    _lastFrame = _sinceStart.seconds();
    // Later calls end here, having moved only the count and the last time.
    if (++_frames > 1) return;
    _firstFrame = _lastFrame;
    _firstFrameOnProcessor = processorSeconds();
}

void Figures::Print() const {
    std::printf("frames drawn        %d\n", _frames);
    std::printf("first frame         %.1f ms (%.1f ms of processor time)\n",
                _firstFrame * kMilliseconds, _firstFrameOnProcessor * kMilliseconds);
    std::printf("peak memory         %.1f MiB\n", PeakMebibytes());
    if (_frames > 1) {
        // Frames are one more than the gaps between them: 601 frames over 10 s make 60 a second.
        std::printf("frames a second     %.0f\n", (_frames - 1) / (_lastFrame - _firstFrame));
    }
    if (!_battle.empty()) PrintBattle();
}

void Figures::PrintBattle() const {
    std::vector<double> times;
    double totalTime = 0;
    double totalCalls = 0;
    int mostCalls = 0;
    int steadyFrames = 0;
    std::uint64_t steadyAllocations = 0;
    int allocatingFrames = 0;
    for (const BattleFrame& frame : _battle) {
        times.push_back(frame.ownSeconds * kMilliseconds);
        totalTime += times.back();
        totalCalls += frame.drawCalls;
        mostCalls = std::max(mostCalls, frame.drawCalls);
        steadyFrames += frame.isSteady;
        steadyAllocations += frame.isSteady ? frame.allocations : 0;
        allocatingFrames += frame.allocations > 0;
    }
    std::sort(times.begin(), times.end());
    const std::size_t count = times.size();

    std::printf("battle frames       %zu, of which %d steady and %d that allocate\n", count,
                steadyFrames, allocatingFrames);
    std::printf("draw calls          %d at most, %.1f on average\n", mostCalls, totalCalls / count);
    // With 200 frames these are the sorted entries 100 and 198. The index count * 99 / 100 stays
    // below count, so it cannot run off the end.
    std::printf("outside the driver  %.3f ms median, %.3f ms on average, 99%% within %.3f ms\n",
                times[count / 2], totalTime / count, times[count * 99 / 100]);
    std::printf("steady allocations  %" PRIu64 "\n", steadyAllocations);
}

}  // namespace tamberlode::bench
