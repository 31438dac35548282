// For tests that listen to the loopback mix.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace tamberlode {

// A steady sine.
std::shared_ptr<AudioClip> Tone(std::string name, int hertz, float seconds);

struct Heard {
    enum Side { Left, Right };

    // How strong a pitch is: 1 for a Tone that is played flat and at its full volume.
    float Level(float hertz, Side side = Left) const;
    bool isSilent() const;

    std::vector<float> stereo;
};

// Runs frames, and mixes the sound of each after it.
Heard Listen(double seconds);

}  // namespace tamberlode
