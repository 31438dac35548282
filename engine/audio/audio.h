// Where sound goes. It is silent until a platform opens an output.
//
// Whether a source is playing follows from the frame clock alone, so a run is the same with and
// without sound. While silent, no clip is decoded.
#pragma once

#include <vector>

namespace tamberlode::audio {

enum class Output {
    Silent,
    Device,    // the default sound device; silent when there is none
    Loopback,  // mixed into memory, by Render
};

constexpr int kLoopbackRate = 48000;

void Open(Output wanted);
void Close();

// What was really opened.
Output output();

// The next `count` samples of each side of the loopback mix, left and right in turn.
std::vector<float> Render(int count);

// For the frame loop.
void Step();
void SetPaused(bool paused);

}  // namespace tamberlode::audio
