// Every sound that a source is playing, followed on the frame clock and given a voice of the mixer
// while there is one. Only this folder uses it.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace tamberlode {

struct Playback {
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    bool isOneShot = false;
    float volumeScale = 1;
    double delay = 0;  // still to wait

    float pitch = 1;
    bool paused = false;
    bool begun = false;
    double played = 0;      // seconds of the clip
    double followedTo = 0;  // on the unscaled clock
    std::optional<Mixer::Voice> voice;

    // Oldest first.
    static std::vector<Playback>& all();

    static void Add(Playback playback);

    // Brings the voice in line with the source's fields and the pauses.
    void Refresh();
    void Silence();
};

}  // namespace tamberlode
